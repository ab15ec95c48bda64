/*
 * Wraps one ODBC statement handle, allocated on the native connection handle that the Qt SQL
 * driver exposes. prepare and execDirect keep the statement's text, so that check can throw
 * db::Error with the driver's diagnostics and that text after any call. The handle lives as long
 * as the object and is freed in the destructor.
 */
#include "migration/odbc_statement.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"

#include <QSqlDriver>
#include <sql.h>
#include <sqlext.h>

namespace migration
{

namespace
{

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t),
              "the driver manager's wide characters are UTF-16");

// Valid only while the QString lives. The driver reads up to its terminating zero, as SQL_NTS
// tells it to.
const SQLWCHAR* wide(const QString& text)
{
    return reinterpret_cast<const SQLWCHAR*>(text.utf16());
}

// Reads the QVariant that the Qt driver exposes. A closed connection, or a handle of any other
// type, throws instead of giving a null handle.
SQLHDBC connectionHandle(const db::Connection& connection)
{
    const QVariant handle = connection.handle().driver()->handle();
    const SQLHDBC dbc = connection.isOpen() && handle.metaType() == QMetaType::fromType<SQLHANDLE>()
                            ? *static_cast<const SQLHANDLE*>(handle.constData())
                            : nullptr;
    if (!dbc)
        throw db::Error(QStringLiteral("Нет подключения к базе данных"));
    return dbc;
}

} // namespace

void throwDriverError(short handleType, void* handle, const QString& statement)
{
    QStringList messages;
    SQLWCHAR state[6];
    SQLINTEGER nativeError = 0;
    SQLWCHAR text[1024];
    SQLSMALLINT length = 0;
    // Collects the diagnostic records from record 1 until a call stops succeeding. The length
    // answered is the whole message's length, so it is capped at the buffer's 1023 characters
    // before the terminator.
    for (SQLSMALLINT record = 1;
         SQL_SUCCEEDED(SQLGetDiagRecW(handleType, handle, record, state, &nativeError, text,
                                      SQLSMALLINT(std::size(text)), &length));
         ++record)
        messages << QString::fromUtf16(reinterpret_cast<const char16_t*>(text),
                                       std::min<qsizetype>(length, std::size(text) - 1))
                        .trimmed();
    // Blank messages are dropped. When none is left, a fixed text is thrown.
    messages.removeAll(QString());
    throw db::Error(messages.isEmpty() ? QStringLiteral("Неизвестная ошибка базы данных")
                                       : messages.join(QLatin1Char('\n')),
                    statement);
}

OdbcStatement::OdbcStatement(const db::Connection& connection)
    : connection_(connectionHandle(connection))
{
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection_, &handle_)))
        throwDriverError(SQL_HANDLE_DBC, connection_, {});
}

OdbcStatement::~OdbcStatement()
{
    SQLFreeHandle(SQL_HANDLE_STMT, handle_);
}

void OdbcStatement::check(short returnCode) const
{
    // A searched statement that touches no row answers "no data".
    if (!SQL_SUCCEEDED(returnCode) && returnCode != SQL_NO_DATA)
        throwDriverError(SQL_HANDLE_STMT, handle_, text_);
}

void OdbcStatement::execDirect(const QString& text)
{
    text_ = text;
    // Closes any open cursor first, so the handle can run a new statement after one that left
    // results.
    SQLFreeStmt(handle_, SQL_CLOSE);
    check(SQLExecDirectW(handle_, const_cast<SQLWCHAR*>(wide(text)), SQL_NTS));
}

void OdbcStatement::prepare(const QString& text)
{
    text_ = text;
    check(SQLPrepareW(handle_, const_cast<SQLWCHAR*>(wide(text)), SQL_NTS));
}

void OdbcStatement::execute()
{
    check(SQLExecute(handle_));
}

QString OdbcStatement::quotedName(const QString& name) const
{
    SQLWCHAR quote[8] = {};
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(
            SQLGetInfoW(connection_, SQL_IDENTIFIER_QUOTE_CHAR, quote, sizeof(quote), &length)))
        throwDriverError(SQL_HANDLE_DBC, connection_, {});
    // A driver whose database does not quote names answers a space, which trims to empty.
    const QString mark = QString::fromUtf16(reinterpret_cast<const char16_t*>(quote)).trimmed();
    if (mark.isEmpty()) // the database has no quoted names
        return name;
    // Doubling the mark inside the name keeps it from ending the quotes: with ", the name a"b
    // becomes "a""b".
    return mark + QString(name).replace(mark, mark + mark) + mark;
}

QVector<ResultColumn> OdbcStatement::describeResult() const
{
    SQLSMALLINT count = 0;
    check(SQLNumResultCols(handle_, &count));
    QVector<ResultColumn> columns;
    for (SQLUSMALLINT column = 1; column <= count; ++column) {
        SQLWCHAR name[256];
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT type = 0;
        SQLULEN size = 0;
        SQLSMALLINT digits = 0;
        SQLSMALLINT nullable = 0;
        check(SQLDescribeColW(handle_, column, name, SQLSMALLINT(std::size(name)), &nameLength,
                              &type, &size, &digits, &nullable));
        // Sizes above INT_MAX are capped so that they fit the int.
        columns.append({QString::fromUtf16(reinterpret_cast<const char16_t*>(name),
                                           std::min<qsizetype>(nameLength, std::size(name) - 1)),
                        int(std::min<SQLULEN>(size, INT_MAX))});
    }
    return columns;
}

} // namespace migration

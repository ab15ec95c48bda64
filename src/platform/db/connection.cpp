#include "platform/db/connection.h"

#include "platform/db/error.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlResult>
#include <algorithm>
#include <sql.h>
#include <sqlext.h>

namespace db
{

namespace
{

QString uniqueConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("shop-connection-%1").arg(counter.fetchAndAddRelaxed(1));
}

// The SQLSTATE of a statement that failed. The toolkit's error keeps only the
// driver's native number, so it is read from the statement's diagnostics,
// which stay until the statement handle is used again.
QString sqlStateOf(const QSqlQuery& query)
{
    const QSqlResult* result = query.result();
    const QVariant handle = result ? result->handle() : QVariant();
    // The ODBC driver of the toolkit hands its statement handle out as a void*.
    if (handle.metaType() != QMetaType::fromType<void*>())
        return {};
    const SQLHANDLE statement = *static_cast<const SQLHANDLE*>(handle.constData());
    SQLCHAR state[SQL_SQLSTATE_SIZE + 1] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    if (!statement || !SQL_SUCCEEDED(SQLGetDiagRec(SQL_HANDLE_STMT, statement, 1, state, &native,
                                                   nullptr, 0, &length)))
        return {};
    return QString::fromLatin1(reinterpret_cast<const char*>(state));
}

// The server went away or the link to it broke: SQLSTATE class 08, or the
// texts the PostgreSQL driver gives when the server ended the session.
bool connectionLost(const QSqlError& error, const QString& sqlState)
{
    if (sqlState.startsWith(QLatin1String("08")))
        return true;
    const QString text = error.databaseText() + QLatin1Char(' ') + error.driverText();
    for (const char* sign :
         {"server closed the connection", "terminating connection", "no connection to the server",
          "could not send data", "could not receive data", "connection has been lost",
          "connection is closed", "connection was lost", "due to the connection lost",
          "internal savepoint failed"})
        if (text.contains(QLatin1String(sign), Qt::CaseInsensitive))
            return true;
    return false;
}

// For the whole session, not only the transaction it may stand in.
void setConfig(const Connection& connection, const QString& name, const QString& value)
{
    connection.run(QStringLiteral("select set_config(:name, :value, false)"),
                   {{QStringLiteral("name"), ParamType::Text, name},
                    {QStringLiteral("value"), ParamType::Text, value}});
}

const QString lostText =
    QStringLiteral("Связь с сервером базы данных потеряна. Действие не выполнено; при следующем "
                   "действии соединение будет восстановлено.");

} // namespace

QString lockWaitMessage()
{
    return QStringLiteral(
        "Данные сейчас изменяются на другом рабочем месте. Повторите через несколько секунд.");
}

QString driverMessage(const QSqlError& error)
{
    const QString server = error.databaseText().trimmed();
    const QString driver = error.driverText().trimmed();
    if (!server.isEmpty())
        return server;
    if (!driver.isEmpty())
        return driver;
    return QStringLiteral("Неизвестная ошибка базы данных");
}

Connection::Connection() : name_(uniqueConnectionName())
{
    QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
}

Connection::~Connection()
{
    close();
    QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase Connection::handle() const
{
    return QSqlDatabase::database(name_, false);
}

void Connection::open(const QString& connectionString)
{
    close();
    connectionString_ = connectionString;
    lost_ = false;
    QSqlDatabase db = handle();
    if (!db.isValid())
        throw Error(QStringLiteral("Драйвер QODBC не найден"));
    // QODBC itself puts "DSN=" before a string that names neither a driver nor
    // a server, so such a data source's string is handed over without its own.
    QString odbcString = connectionString;
    const auto names = [&](const char* key) {
        return odbcString.contains(QLatin1String(key), Qt::CaseInsensitive);
    };
    if (odbcString.startsWith(QLatin1String("DSN="), Qt::CaseInsensitive) && !names("DRIVER=") &&
        !names("SERVER=") && !names(".dsn"))
        odbcString.remove(0, 4);
    db.setDatabaseName(odbcString);
    if (!db.open())
        throw Error(driverMessage(db.lastError()));
    applySettings();
}

void Connection::close()
{
    QSqlDatabase db = handle();
    if (db.isOpen())
        db.close();
}

bool Connection::isOpen() const
{
    return handle().isOpen();
}

void Connection::restoreIfLost() const
{
    if (!lost_)
        return;
    QSqlDatabase db = handle();
    db.close();
    if (!db.open())
        throw Error(lostText + QLatin1Char('\n') + driverMessage(db.lastError()));
    lost_ = false;
    applySettings();
}

void Connection::keepSetting(const QString& name, const QString& value)
{
    const auto kept = std::find_if(settings_.begin(), settings_.end(),
                                   [&](const auto& setting) { return setting.first == name; });
    if (kept != settings_.end())
        kept->second = value;
    else
        settings_.emplace_back(name, value);
    setConfig(*this, name, value);
}

// A failure here is that of the statement that comes next: a connection lost
// again is opened anew by the one after.
void Connection::applySettings() const
{
    for (const auto& [name, value] : settings_)
        setConfig(*this, name, value);
}

void Connection::markLost() const
{
    lost_ = true;
}

Error Connection::failure(const QSqlError& error, const QString& statement,
                          const QString& sqlState) const
{
    if (sqlState == QLatin1String("55P03"))
        return Error(lockWaitMessage(), statement);
    if (!connectionLost(error, sqlState))
        return Error(driverMessage(error), statement);
    lost_ = true;
    return Error(lostText + QLatin1Char('\n') + driverMessage(error), statement);
}

QSqlQuery Connection::run(const QString& statement, const Parameters& params) const
{
    restoreIfLost();
    QSqlDatabase db = handle();
    if (!db.isOpen())
        throw Error(QStringLiteral("Нет подключения к базе данных"), statement);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const ParsedStatement parsed = parseParameters(statement);
    bool ok = false;
    if (parsed.bindOrder.isEmpty()) {
        // exec() with text sends it as written: no placeholder processing.
        ok = query.exec(statement);
    } else {
        ok = query.prepare(parsed.text);
        if (ok) {
            for (const QString& name : parsed.bindOrder)
                query.addBindValue(params.boundValue(name));
            ok = query.exec();
        }
    }
    if (!ok)
        throw failure(query.lastError(), statement, sqlStateOf(query));
    return query;
}

int Connection::execute(const QString& statement, const Parameters& params) const
{
    QSqlQuery query = run(statement, params);
    return query.numRowsAffected();
}

} // namespace db

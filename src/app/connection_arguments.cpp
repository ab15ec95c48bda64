/*
 * Checks the two connection arguments before they may enter a connection string. A database name
 * passes by its allowed characters and its UTF-8 byte length. A server passes as an IPv4 address,
 * an IPv6 address or a dotted host name, tried in that order. refusal turns the first failed check
 * into a bilingual message. Every pattern is anchored, so a single character outside the allowed
 * sets refuses the whole argument.
 */
#include "app/connection_arguments.h"

#include <QRegularExpression>
#include <algorithm>

namespace connection_arguments
{

namespace
{

// PostgreSQL keeps names of up to 63 bytes and cuts longer ones: another database.
constexpr int longestName = 63;
// The limit on a whole host name; each label is held to 63 characters by the label pattern.
constexpr int longestHostName = 253;

bool isIpv4(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,3}$"));
    const QStringList parts = text.split(QLatin1Char('.'));
    return parts.size() == 4 && std::all_of(parts.begin(), parts.end(), [](const QString& part) {
               return number.match(part).hasMatch() && part.toInt() <= 255;
           });
}

// Groups of 1 to 4 hexadecimal digits parted by ":", counted into groups.
bool readGroups(const QString& text, int& groups)
{
    static const QRegularExpression group(QStringLiteral("^[0-9A-Fa-f]{1,4}$"));
    // An empty side of "::" adds no groups and is accepted, so "::" alone reads as zero groups.
    if (text.isEmpty())
        return true;
    for (const QString& part : text.split(QLatin1Char(':'))) {
        if (!group.match(part).hasMatch())
            return false;
        ++groups;
    }
    return true;
}

// Eight groups, or fewer with one "::" standing for the missing ones; an IPv4 address may
// take the place of the last two.
bool isIpv6(QString text)
{
    int groups = 0;
    const int lastColon = text.lastIndexOf(QLatin1Char(':'));
    if (lastColon < 0)
        return false;
    if (text.indexOf(QLatin1Char('.'), lastColon) >= 0) {
        if (!isIpv4(text.mid(lastColon + 1)))
            return false;
        groups = 2;
        text.truncate(lastColon + 1);
        if (!text.endsWith(QLatin1String("::")))
            text.chop(1);
    }
    // Without "::" exactly eight groups are needed. With one "::" the written groups must be at
    // most seven, since "::" stands for at least one; e.g. "fe80::1" gives 2 and passes. A second
    // "::", as in ":::", refuses the text.
    const int gap = text.indexOf(QLatin1String("::"));
    if (gap < 0)
        return readGroups(text, groups) && groups == 8;
    return text.indexOf(QLatin1String("::"), gap + 1) < 0 && readGroups(text.left(gap), groups) &&
           readGroups(text.mid(gap + 2), groups) && groups <= 7;
}

bool isHostName(const QString& text)
{
    // A label starts and ends with a letter or digit, with at most 61 characters between: 1 to 63
    // in all. An empty label, as in "a..b" or after a trailing dot, fails.
    static const QRegularExpression label(
        QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    if (text.size() > longestHostName)
        return false;
    const QStringList labels = text.split(QLatin1Char('.'));
    return std::all_of(labels.begin(), labels.end(),
                       [](const QString& part) { return label.match(part).hasMatch(); });
}

} // namespace

bool isDatabaseName(const QString& text)
{
    // \p{L} and \p{N} admit letters and digits of any script, and "*" lets empty text pass. The
    // limit is counted in UTF-8 bytes, where a Cyrillic letter takes two, so 31 Cyrillic letters
    // fit and 32 do not.
    static const QRegularExpression allowed(QStringLiteral("^[\\p{L}\\p{N}_$.-]*$"));
    return text.toUtf8().size() <= longestName && allowed.match(text).hasMatch();
}

bool isServer(const QString& text)
{
    // Empty is never a server here; refusal itself lets an empty server through before calling
    // this.
    return !text.isEmpty() && (isIpv4(text) || isIpv6(text) || isHostName(text));
}

QString refusal(const QString& database, const QString& server)
{
    // The database is checked first, so when both are wrong only the database message comes back.
    if (!isDatabaseName(database))
        return QStringLiteral("имя базы данных может состоять только из букв, цифр и знаков "
                              "_ $ - . и занимать не больше 63 байт (invalid database name)");
    if (!server.isEmpty() && !isServer(server))
        return QStringLiteral("сервер задаётся именем узла (буквы, цифры, «-» и точки) или "
                              "адресом IPv4 или IPv6 (invalid server)");
    return {};
}

} // namespace connection_arguments

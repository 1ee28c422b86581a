#include "ProgramKey.h"

#include "ConnectionString.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSysInfo>

namespace db {

namespace {
// The server keeps an application name of at most 128 characters.
constexpr int MaxKeyLength = 128;

QString namedKey(const ConnectionString& cs)
{
    for (const char* key : {"Application Name", "APP"})
        if (cs.has(key)) return cs.value(key).left(MaxKeyLength);
    return {};
}
} // namespace

QString RunKey()
{
    static const QString key = QString("Cashier %1 %2 %3")
                                   .arg(QSysInfo::machineHostName().left(64))
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0'));
    return key;
}

QString ProgramKey(const ConnectionString& connectionString)
{
    const QString named = namedKey(connectionString);
    return named.isEmpty() ? RunKey() : named;
}

QString WithProgramKey(const QString& connectionString)
{
    if (!namedKey(ConnectionString::parse(connectionString)).isEmpty()) return connectionString;
    QString out = connectionString.trimmed();
    if (!out.isEmpty() && !out.endsWith(';')) out += ';';
    return out + "APP=" + RunKey();
}

} // namespace db

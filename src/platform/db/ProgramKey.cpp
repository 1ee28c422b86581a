#include "ProgramKey.h"

#include "ConnectionString.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QStringList>
#include <QSysInfo>

namespace db {

namespace {
// The server keeps an application name of at most 128 characters.
constexpr int MaxKeyLength = 128;

QString namedKey(const ConnectionString& cs)
{
    for (const char* key : {"Application Name", "APP"})
        if (cs.has(key)) return cs.value(key);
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
    if (named.isEmpty()) return RunKey();
    // Terminals usually share one connection string, so a configured name
    // alone would let them wipe each other's rows: it only leads the key.
    return named.left(MaxKeyLength - 1 - RunKey().size()) + ' ' + RunKey();
}

QString WithProgramKey(const QString& connectionString)
{
    const QString key = ProgramKey(ConnectionString::parse(connectionString));
    QStringList parts;
    for (const QString& part : connectionString.split(';', Qt::SkipEmptyParts)) {
        const QString name = part.left(part.indexOf('=')).trimmed();
        if (name.compare("Application Name", Qt::CaseInsensitive) == 0 || name.compare("APP", Qt::CaseInsensitive) == 0)
            continue;
        if (!part.trimmed().isEmpty()) parts << part;
    }
    return (parts + QStringList{"APP=" + key}).join(';');
}

} // namespace db

#pragma once
// Connection strings: "Key=Value;Key=Value".  Keys compare without regard to
// case.  "Provider=Embedded;Data Source=<folder>" opens the embedded server
// (the default when no Provider and no Driver is named); anything with a
// "Driver=" or "DSN=" goes to ODBC unchanged.

#include <QMap>
#include <QString>

namespace db {

class ConnectionString {
public:
    static ConnectionString parse(const QString& text);
    QString value(const QString& key, const QString& fallback = {}) const;
    bool has(const QString& key) const;
    bool isEmbedded() const;
    // Connection string of the embedded server in the given data folder.
    static QString embedded(const QString& dataFolder);

private:
    QMap<QString, QString> m_values;  // keys lower-case
};

} // namespace db

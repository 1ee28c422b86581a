/*
 * Builds an open report from a parsed definition, giving it tables and parameter fields that can
 * be changed without touching that definition. Opening a file takes the definition from a cache
 * shared by the whole process, and the constructors then make the tables, fields and subreports
 * from it. Name lookups ignore case. The connection provider is the other shared state, and
 * ConnectionFor yields nullptr until one is installed.
 */
#include "Report.h"

#include "ReportError.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

namespace report {

namespace {
ConnectionProvider& provider()
{
    static ConnectionProvider p;
    return p;
}
} // namespace

void SetConnectionProvider(ConnectionProvider p) { provider() = std::move(p); }

db::ConnectionPtr ConnectionFor(const LogOnInfo& logOn)
{
    // Calling an empty std::function would throw, so it is tested first.
    return provider() ? provider()(logOn) : nullptr;
}

// m_def is declared before m_location, so it is already filled here; def itself has been moved
// from.
DatabaseTable::DatabaseTable(TableDef def) : m_def(std::move(def)), m_location(m_def.location) {}

void DatabaseTable::SetLogOnInfo(const QString& server, const QString& database, const QString& user, const QString& password)
{
    m_logOn = {server, database, user, password};
}

ReportPart::ReportPart(BodyDef body) : m_body(std::move(body))
{
    // Reads m_body because the parameter body has been moved from.
    for (const TableDef& t : m_body.tables) m_tables.emplace_back(t);
    for (const ParameterDef& p : m_body.parameters) m_parameters.emplace_back(p);
}

ParameterField* ReportPart::FindParameterField(const QString& name)
{
    // The first match wins; the pointer goes stale if the vector reallocates.
    for (ParameterField& f : m_parameters)
        if (f.ParameterFieldName().compare(name, Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

const ParameterField* ReportPart::FindParameterField(const QString& name) const
{
    return const_cast<ReportPart*>(this)->FindParameterField(name);
}

const DatabaseTable* ReportPart::FindTable(const QString& name) const
{
    for (const DatabaseTable& t : m_tables)
        if (t.Name().compare(name, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

Report::Report() : ReportPart(BodyDef{}) {}

// The base is initialised first, so it copies the body before the definition is moved into the
// member.
Report::Report(ReportDefinition definition) : ReportPart(definition.body), m_definition(std::move(definition))
{
    for (const SubreportDef& s : m_definition.subreports)
        m_subreports.push_back(std::make_shared<Subreport>(s.name, s.body));
}

std::shared_ptr<Subreport> Report::OpenSubreport(const QString& name) const
{
    // Hands out the report's own object, so changes made through it are seen by every holder.
    for (const auto& s : m_subreports)
        if (s->Name().compare(name, Qt::CaseInsensitive) == 0) return s;
    throw ReportError(ErrorNumber::SubreportNotFound, QString("Invalid subreport name: %1").arg(name));
}

std::shared_ptr<Report> Application::OpenReport(const QString& filePath, int openMethod)
{
    Q_UNUSED(openMethod);
    return std::make_shared<Report>(CachedReportDefinition(filePath));
}

// A report file is read and parsed once per run (a receipt is printed from
// the same file again and again); a file changed since is read again.
ReportDefinition CachedReportDefinition(const QString& filePath)
{
    struct Kept {
        QDateTime modified;
        qint64 size = -1;
        ReportDefinition definition;
    };
    static QMutex mutex;
    static QHash<QString, Kept> kept;
    const QFileInfo info(filePath);
    if (!info.isFile()) return LoadReportDefinition(filePath);
    const QString key = info.absoluteFilePath();
    // Held while loading too, so threads asking at once for the same new file parse it once.
    QMutexLocker lock(&mutex);
    auto found = kept.constFind(key);
    // Time and size must both match: a file grown from 4000 to 4100 bytes under an unchanged time
    // is read again.
    if (found != kept.constEnd() && found->modified == info.lastModified() && found->size == info.size())
        return found->definition;
    ReportDefinition definition = LoadReportDefinition(filePath);
    // Replaces any older entry for this path; not reached if loading throws.
    kept.insert(key, Kept{info.lastModified(), info.size(), definition});
    return definition;
}

} // namespace report

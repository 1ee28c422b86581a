#pragma once
// A report opened from its file: its tables (each with a location that can be
// re-pointed and the log-on it reads with), its parameter fields in the file's
// order, its subreports, the two report-level texts, and what can be done
// with it: render, print, export.  A Report is an open temporary copy of its
// file: changing it never touches the file.

#include "ReportDefinition.h"

#include "platform/db/Connection.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

namespace report {

class RenderedReport;

struct LogOnInfo {
    QString server;
    QString database;
    QString user;
    QString password;
};

class DatabaseTable {
public:
    explicit DatabaseTable(TableDef def);
    const QString& Name() const { return m_def.name; }
    // "database.owner.table": where the table's rows are read from.
    const QString& Location() const { return m_location; }
    void SetLocation(const QString& location) { m_location = location; }
    // Only recorded; a refusal shows when the report reads its data.
    void SetLogOnInfo(const QString& server, const QString& database, const QString& user, const QString& password);
    const LogOnInfo& LogOn() const { return m_logOn; }
    bool IsProcedure() const { return m_def.procedure; }

private:
    TableDef m_def;
    QString m_location;
    LogOnInfo m_logOn;
};

class ParameterField {
public:
    explicit ParameterField(ParameterDef def) : m_def(std::move(def)) {}
    const QString& ParameterFieldName() const { return m_def.name; }
    ParamType ValueType() const { return m_def.type; }
    // The value is kept as given; the runtime converts nothing here.
    void AddCurrentValue(const QVariant& value) { m_values.push_back(value); }
    void SetCurrentValue(const QVariant& value) { m_values = {value}; }
    bool HasCurrentValue() const { return !m_values.isEmpty(); }
    // The last value given; an invalid QVariant when none was.
    QVariant CurrentValue() const { return m_values.isEmpty() ? QVariant() : m_values.last(); }
    const QVariantList& CurrentValues() const { return m_values; }

private:
    ParameterDef m_def;
    QVariantList m_values;
};

// What a report and its subreports have alike.
class ReportPart {
public:
    explicit ReportPart(BodyDef body);
    virtual ~ReportPart() = default;

    std::vector<DatabaseTable>& Tables() { return m_tables; }
    const std::vector<DatabaseTable>& Tables() const { return m_tables; }
    std::vector<ParameterField>& ParameterFields() { return m_parameters; }
    const std::vector<ParameterField>& ParameterFields() const { return m_parameters; }
    // By name, in any case; nullptr when the report has no such field.
    ParameterField* FindParameterField(const QString& name);
    const ParameterField* FindParameterField(const QString& name) const;
    const DatabaseTable* FindTable(const QString& name) const;

    const BodyDef& body() const { return m_body; }

private:
    BodyDef m_body;
    std::vector<DatabaseTable> m_tables;
    std::vector<ParameterField> m_parameters;
};

class Subreport : public ReportPart {
public:
    Subreport(QString name, BodyDef body) : ReportPart(std::move(body)), m_name(std::move(name)) {}
    const QString& Name() const { return m_name; }

private:
    QString m_name;
};

class Report : public ReportPart, public std::enable_shared_from_this<Report> {
public:
    // An empty report: no file, no tables, no fields; it renders one blank page.
    Report();
    explicit Report(ReportDefinition definition);

    bool IsEmpty() const { return m_definition.filePath.isEmpty(); }
    const QString& FilePath() const { return m_definition.filePath; }
    const QString& Title() const { return m_definition.title; }
    const ReportDefinition& definition() const { return m_definition; }

    // The two report-level texts; report files show them as {@ReportTitle}
    // and {@ReportComments}.
    const QString& ReportTitle() const { return m_reportTitle; }
    void SetReportTitle(const QString& text) { m_reportTitle = text; }
    const QString& ReportComments() const { return m_reportComments; }
    void SetReportComments(const QString& text) { m_reportComments = text; }

    // Throws SubreportNotFound.
    std::shared_ptr<Subreport> OpenSubreport(const QString& name) const;
    std::vector<std::shared_ptr<Subreport>> Subreports() const { return m_subreports; }

    // While True a small progress window shows during printing.  Switched
    // off, printing shows nothing at all.
    bool DisplayProgressDialog() const { return m_displayProgress; }
    void SetDisplayProgressDialog(bool on) { m_displayProgress = on; }

    // Reads the data and lays the report out in pages; throws ReportError.
    std::shared_ptr<RenderedReport> Render() const;

    // Prints one copy (or `copies`) on the report printer of the settings
    // (see ReportPrinter.h).  promptUser shows the print dialog first.
    void PrintOut(bool promptUser = true, int copies = 1);

    void ExportToPdf(const QString& path) const;
    void ExportToXlsx(const QString& path) const;
    void ExportToText(const QString& path) const;

    // A connection to read the data with, in place of the one the log-on
    // of its tables gives (tests, tools).
    void SetDataConnection(db::ConnectionPtr connection) { m_connection = std::move(connection); }
    db::ConnectionPtr DataConnection() const { return m_connection; }

private:
    ReportDefinition m_definition;
    QString m_reportTitle;
    QString m_reportComments;
    std::vector<std::shared_ptr<Subreport>> m_subreports;
    bool m_displayProgress = true;
    db::ConnectionPtr m_connection;
};

// Opens report files, as an application object of a report runtime does.
class Application {
public:
    // openMethod 1 opens a temporary copy (the only method there is: the
    // file itself is never changed).  Throws ReportError.
    std::shared_ptr<Report> OpenReport(const QString& filePath, int openMethod = 1);
};

// How a table's log-on turns into a connection to read its data with.  The
// program installs one at start-up; with none, or when it answers nullptr,
// reading the data fails with LogOnFailed.
using ConnectionProvider = std::function<db::ConnectionPtr(const LogOnInfo&)>;
void SetConnectionProvider(ConnectionProvider provider);
db::ConnectionPtr ConnectionFor(const LogOnInfo& logOn);

} // namespace report

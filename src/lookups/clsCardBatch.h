#pragma once
// A credit-card report batch, for the credit-card report dialog.  A batch
// that does not exist offers the list of every batch, newest report first;
// the batch chosen is handed back in the caller's text.

#include "lookups/LookupRecord.h"

#include <QDateTime>

namespace lookups {

class clsCardBatch : public LookupRecord
{
public:
    bool Validate(QString& code);

    const QString& Batch() const { return m_Batch; }
    void SetBatch(const QString& value) { m_Batch = value; }
    // No date when the batch has none.
    const QDateTime& ReportDate() const { return m_ReportDate; }
    void SetReportDate(const QDateTime& value) { m_ReportDate = value; }

protected:
    void Fill(const db::Recordset& row) override;

private:
    static QString BuildSearchQuery(int mode, const QString& text);

    QString m_Batch;
    QDateTime m_ReportDate;
};

} // namespace lookups

#include "ReportError.h"

namespace report {

ReportError::ReportError(long number, const QString& description)
    : m_number(number), m_description(description),
      m_what(QString("Report error %1: %2").arg(number).arg(description).toStdString())
{
}

} // namespace report

/*
 * Stores the text twice, so what() can return a lasting pointer.
 */
#include "ReportError.h"

namespace report {

ReportError::ReportError(long number, const QString& description)
    : m_number(number), m_description(description), m_what(description.toStdString())
{
}

} // namespace report

/*
 * Tests a department code against a fixed list with a simple search.
 */
#include "modRevenue.h"

#include <array>

namespace services {

bool IsExamRevenue(const QString& departmentCode)
{
    // Keep the size equal to the number of codes: a spare element would be an empty string and
    // match an empty department code.
    static const std::array<QString, 9> kExamDepartments = {
        QStringLiteral("XR"), QStringLiteral("LB"), QStringLiteral("US"), QStringLiteral("CT"), QStringLiteral("AU"),
        QStringLiteral("PT"), QStringLiteral("NU"), QStringLiteral("PA"), QStringLiteral("HS")};
    for (const QString& code : kExamDepartments)
        if (departmentCode == code)
            return true;
    return false;
}

} // namespace services

#pragma once

#include <QString>

namespace services {

// Whether a department code is one of the examining departments (X-ray,
// laboratory, ultrasound, CT, audiometry, physical therapy, nuclear medicine,
// pathology, heart station).  Exact, case-sensitive: "xr" is not one.
bool IsExamRevenue(const QString& departmentCode);

} // namespace services

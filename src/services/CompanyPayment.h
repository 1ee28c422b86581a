#pragma once
// The question a company's payment may ask the cashier: services' dialogs,
// apart from the shared procedures of Module1 that the engine uses.

#include <QString>

namespace services {

// Whether a company's payment towards a patient's bill may go on: yes when the
// patient's account is the company's; when it is another account the cashier
// is asked; no when the patient is not found.  Read on DBConnection.
bool ConfirmCompanyPayment(const QString& patientIDNum, const QString& companyIDNum);

} // namespace services

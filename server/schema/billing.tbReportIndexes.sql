-- The listing reports read credit memo lines and assessments by their date.
CREATE INDEX ixCashCreditMemoDate ON tbCashCreditMemo (ReportDate);
CREATE INDEX ixCashAssessmentDate ON tbCashAssessment (AssessDate);

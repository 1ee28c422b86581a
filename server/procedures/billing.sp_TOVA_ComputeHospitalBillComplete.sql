-- The summarised hospital bill of a patient (1 ID number), every account's
-- part together.  No row when the patient has no bill.
SELECT SUM(SummarizedBill) AS HospitalBillSummarized FROM tbCashHospitalBill WHERE IDNum = ?1 GROUP BY IDNum;

-- The hospital bill of a patient (1 ID number) charged to an account
-- (2 account number): the sum of the bill's parts for that account, or of
-- every part when no account is named.  No row when the patient has no bill.
SELECT SUM(TotalBill) AS "Total Hospital Bill"
    FROM tbCashHospitalBill WHERE IDNum = ?1 AND (IFNULL(?2, '') = '' OR IFNULL(AccountNum, '') = ?2)
    GROUP BY IDNum;

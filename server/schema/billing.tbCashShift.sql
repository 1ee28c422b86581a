-- The cashiers' shifts: number, the hour of the day at which each begins, the
-- text the shift lists show, and its type ('I' for the shifts of the edition
-- that keeps its own).
CREATE TABLE tbCashShift (
    ShiftNum varchar(5) PRIMARY KEY,
    BeginHour smallint,
    ShiftSched varchar(50),
    ShiftType varchar(1)
);

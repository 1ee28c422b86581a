-- The cashiers' shifts: number, the hours of the day at which each begins and
-- ends (a night shift ends at a lower hour than it begins), the text the shift
-- lists show, and its type ('I' for the shifts of the edition that keeps its own).
CREATE TABLE tbCashShift (
    ShiftNum varchar(5) PRIMARY KEY,
    BeginHour smallint,
    EndHour smallint,
    ShiftSched varchar(50),
    ShiftType varchar(1)
);

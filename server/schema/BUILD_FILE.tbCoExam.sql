-- The exams of the diagnostic sections (HS, LB, PT, US, XR, CT, NU, PA, AU)
-- with their rates for room classes A to E.
CREATE TABLE tbCoExam (
    SectionID varchar(10) NOT NULL,
    ExamID varchar(20) NOT NULL,
    ExamName varchar(100),
    RateA money DEFAULT 0,
    RateB money DEFAULT 0,
    RateC money DEFAULT 0,
    RateD money DEFAULT 0,
    RateE money DEFAULT 0,
    PRIMARY KEY (SectionID, ExamID)
);

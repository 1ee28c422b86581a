-- The counters of the numbered documents: the next credit memo (CMNumber)
-- and the next refund voucher (RVNumber).  One row.
CREATE TABLE tbAssessmentNum (
    CMNumber integer NOT NULL DEFAULT 1,
    RVNumber integer NOT NULL DEFAULT 1
);

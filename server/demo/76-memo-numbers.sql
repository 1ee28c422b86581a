-- The next credit memo is CM42 (CM41 is on file), the next refund voucher RV12.
INSERT INTO billing..tbAssessmentNum (CMNumber, RVNumber) VALUES (42, 12);

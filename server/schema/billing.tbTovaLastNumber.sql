-- The last control number given to an automatic discount posting (one row;
-- the next posting takes ControlNum + 1, written "D" followed by the number).
CREATE TABLE tbTovaLastNumber (
    ControlNum integer DEFAULT 0
);
INSERT INTO tbTovaLastNumber (ControlNum) VALUES (0);

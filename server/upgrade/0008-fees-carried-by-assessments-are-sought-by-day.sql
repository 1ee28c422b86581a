-- A doctor's fee is tied to the receipt line that paid it, and a fee an
-- assessment or a package carries (its item of group "F", posted under its
-- department code with payor ID "CASH") is owed to its doctor as a typed
-- fee is: the fees' list reads those lines by their day, through an index
-- of their own, so that the pending list costs the same whatever the
-- folder's history.  The views that tie each fee to its line are made again
-- with the scripts' views; the rows themselves are unchanged.
CREATE INDEX billing.ixtbBillDailyBillCarriedFee ON tbBillDailyBill (TransDate)
    WHERE LineKind = 'P' AND PayorIDNum = 'CASH' AND TransCode <> 'FP';
CREATE INDEX billing.ixtbBillOpDailyOutCarriedFee ON tbBillOpDailyOut (TransDate)
    WHERE LineKind = 'P' AND PayorIDNum = 'CASH' AND TransCode <> 'FP';

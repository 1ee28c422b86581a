-- Company accounts for the company viewing window (1 name, or part of one).
-- An empty name lists the first 500 companies by name; a name lists every
-- company whose name holds it, in any case.  The name is matched as plain
-- text: % and _ typed by the cashier are no wildcards.
SELECT AccountNum, CompanyName AS Company, Class
    FROM BUILD_FILE.tbCoCompany
    WHERE ifnull(?1, '') = '' OR instr(upper(CompanyName), upper(?1)) > 0
    ORDER BY CompanyName
    LIMIT CASE WHEN ifnull(?1, '') = '' THEN 500 ELSE -1 END;

INSERT INTO patient_Data..tbHospitalInfo (Company, Address1, ClientName, isSepORVAT, MTSServerName, FinanceOfficer,
    Bookkeeper, Administrator, HeadCashier, ReceivablePassword)
VALUES ('SAINT ALDERIC MEDICAL CENTER', '12 Harbor Road, Port Elling', 'DEMO', 0, NULL, 'MARTA OCAMPO',
    'LINO DE GUZMAN', 'DR. ROSA VILLAR', 'ANA TRINIDAD', 'RECV');

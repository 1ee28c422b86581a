/*
 * Checks the rewriting of T-SQL text into SQL for SQLite by comparing exact output strings. The
 * first two tests put whole statements through translate, whose result carries either rewritten
 * SQL or a procedure call taken apart into database, name and arguments. The other two follow a
 * second path: liftLiterals swaps plain values for numbered parameters, and translateShape then
 * turns that shape into SQL or declines. The tests share no state, and each walks tables of cases,
 * with the failing statement named by SCOPED_TRACE.
 */
#include "platform/db/embedded/TSqlTranslator.h"

#include <gtest/gtest.h>

using db::embedded::translate;

TEST(TSqlTranslator, RewritesStatementsForTheEmbeddedServer)
{
    // The expected text is exact down to its blanks: TOP 1 leaves its place after SELECT and comes
    // back at the end as "LIMIT 1 ", inside the parentheses when it stood in a subquery. Sums
    // follow precedence, so a + b * c - d becomes tsql_subtract(tsql_add(a, b * c), d), while 1 +
    // 2 * 3, numbers throughout, keeps its operators. '12/31/2026 08:30PM' turns into 20:30 on a
    // 24-hour clock, but '13/45/2026' is no date and passes through as the text it is.
    const struct {
        const char* tsql;
        const char* sqlite;
    } cases[] = {
        {"select * from billing..tbCashOptions", "select * from billing.tbCashOptions"},
        {"select * from BILLING.dbo.tbCashOptions", "select * from BILLING.tbCashOptions"},
        {"select [a] from [billing]..[tbX]", "select [a] from [billing].[tbX]"},
        {"select top 1 * from billing..tbX order by a", "select * from billing.tbX order by a LIMIT 1 "},
        {"select x from (select top 5 y from t) q", "select x from (select y from t LIMIT 5 ) q"},
        {"select isnull(a, '') from t", "select ifnull(a, '') from t"},
        {"select Left(Host_Name(), 20) [TerminalID], * from patient_data..tbHospitalInfo",
         "select tsql_left(tsql_host_name(), 20) [TerminalID], * from patient_data.tbHospitalInfo"},
        {"Select GetDate() As CurDate", "Select tsql_getdate() As CurDate"},
        {"select DATEPART(hour, GETDATE())", "select tsql_datepart('hour', tsql_getdate())"},
        {"select convert(varchar(10), d, 101) from t", "select tsql_convert('varchar(10)', d, 101) from t"},
        {"select cast(d as datetime) from t", "select tsql_todate(d) from t"},
        {"select 'OR' + num from t", "select tsql_add('OR', num) from t"},
        {"select a + 1 from t", "select tsql_add(a, 1) from t"},
        {"select 1 + 2 * 3, -a, b * -1 from t", "select 1 + 2 * 3, -a, b * -1 from t"},
        {"select a + b * c - d from t", "select tsql_subtract(tsql_add(a, b * c), d) from t"},
        {"select isnull(x.Last,'') + ', ' + upper(x.First) Name from t x",
         "select tsql_add(tsql_add(ifnull(x.Last,''), ', '), upper(x.First)) Name from t x"},
        {"select (a + 1) * 2, f(a) - g(b) from t", "select (tsql_add(a, 1)) * 2, tsql_subtract(f(a), g(b)) from t"},
        {"select GETDATE() - 1", "select tsql_subtract(tsql_getdate(), 1)"},
        {"select case when a = 1 then 2 else 3 end + 1 from t",
         "select tsql_add(case when a = 1 then 2 else 3 end, 1) from t"},
        {"DELETE billing..tbX WHERE a = 1", "DELETE FROM billing.tbX WHERE a = 1"},
        {"delete from t where a = 1", "delete from t where a = 1"},
        {"select cast(a as decimal(10, 2)) from t", "select tsql_decimal(a, 10, 2) from t"},
        {"select * from t where a like '[S]%' and b not like 'x%'",
         "select * from t where tsql_like(a, '[S]%') and b not like 'x%'"},
        {"select * from t where a not like '[^S]%'", "select * from t where NOT tsql_like(a, '[^S]%')"},
        {"select * from t with (nolock) where a = 1", "select * from t where a = 1"},
        {"select * from t where d = '12/31/2026'", "select * from t where d = '2026-12-31 00:00:00.000'"},
        {"select * from t where d = '12/31/2026 08:30PM'", "select * from t where d = '2026-12-31 20:30:00.000'"},
        {"select * from t where n = '13/45/2026'", "select * from t where n = '13/45/2026'"},
        {"select * from t where p = 'O''Brien'", "select * from t where p = 'O''Brien'"},
        {"select * from t a left join u b on a.x = b.x", "select * from t a left join u b on a.x = b.x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tsql);
        const auto t = translate(c.tsql);
        // A statement taken for a procedure call would make the comparison of its SQL meaningless,
        // so the test stops here.
        ASSERT_FALSE(t.procedure.has_value());
        EXPECT_EQ(t.sql.toStdString(), c.sqlite);
    }
}

TEST(TSqlTranslator, RecognisesProcedureCallsWithTheirArguments)
{
    // One call holds each kind of argument: text with a doubled quote, a decimal, a negative
    // number whose sign belongs to the value, empty text and NULL.
    auto t = translate("billing..spCash_Save 'O''Brien', 1.50, -3, '', NULL");
    ASSERT_TRUE(t.procedure.has_value());
    EXPECT_EQ(t.procedure->database, "billing");
    EXPECT_EQ(t.procedure->name, "spCash_Save");
    // The count is asserted, not just expected, because the lines below index up to 4 and would
    // read past the end of a shorter list.
    ASSERT_EQ(t.procedure->arguments.size(), 5u);
    EXPECT_EQ(t.procedure->arguments[0].toString(), "O'Brien");
    EXPECT_DOUBLE_EQ(t.procedure->arguments[1].toDouble(), 1.5);
    EXPECT_EQ(t.procedure->arguments[2].toLongLong(), -3);
    EXPECT_EQ(t.procedure->arguments[3].toString(), "");
    EXPECT_TRUE(t.procedure->arguments[4].isNull());

    // The database is empty when the call names none, and otherwise keeps the case it was written
    // in; an owner such as dbo is dropped. A bare name is a call without arguments, and EXEC is
    // optional. Arguments passed by name count like those passed by place: @a = 'x', @b = 2 gives
    // 2.
    const struct {
        const char* text;
        const char* database;
        const char* name;
        size_t arguments;
    } calls[] = {
        {"spX 'a'", "", "spX", 1},
        {"sp_Search_OR", "", "sp_Search_OR", 0},
        {"EXEC BILLING.dbo.spX 1, 2", "BILLING", "spX", 2},
        {"exec spX @a = 'x', @b = 2", "", "spX", 2},
        {"Billing..spCash_GetOtherInfo 'ADM123'", "Billing", "spCash_GetOtherInfo", 1},
    };
    for (const auto& c : calls) {
        SCOPED_TRACE(c.text);
        auto p = translate(c.text).procedure;
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->database.toStdString(), c.database);
        EXPECT_EQ(p->name.toStdString(), c.name);
        EXPECT_EQ(p->arguments.size(), c.arguments);
    }
    // A leading word followed by something else also looks like spX 'a', so the statement keywords
    // must be told apart from procedure names.
    for (const char* notACall : {"select 1", "update t set a = 1", "delete from t", "insert into t values (1)"})
        EXPECT_FALSE(translate(notACall).procedure.has_value()) << notACall;
}

// Statements that differ only in their values share a shape; what decides
// how a statement translates (a date, a LIKE class, a column's place, a
// limit, an alias) stays in it.
TEST(TSqlTranslator, LiftsOnlyPlainValuesOutOfAStatement)
{
    using db::embedded::liftLiterals;
    // Parameters are numbered from @p1 in the order their values stand in the text, so the count
    // equals the highest number. The same kind of literal may go either way by its place: 'x' in a
    // select list is lifted, yet 'Payor' after a column is its alias and stays. A text of two
    // statements, a procedure call, or a statement that already has a parameter of its own yields
    // no shape at all.
    const struct {
        const char* tsql;
        const char* shape;  // nullptr: nothing lifted
        int values;
    } cases[] = {
        {"insert into billing..tbX (a, b, c) values ('OR1', 150.50, 3)",
         "insert into billing..tbX (a, b, c) values (@p1, @p2, @p3)", 3},
        {"update t set Payor = N'O''BRIEN', Amount = 5 where RefNum = 'OR1'",
         "update t set Payor = @p1, Amount = @p2 where RefNum = @p3", 3},
        {"select a, 'x' from t where d = '12/31/2026' and n >= 7",
         "select a, @p1 from t where d = '12/31/2026' and n >= @p2", 2},
        {"select * from t where a like '[S]%' or b like 'S%'", "select * from t where a like '[S]%' or b like @p1", 1},
        {"select top 5 a from t where b = 'x' order by 1", "select top 5 a from t where b = @p1 order by 1", 1},
        {"select a 'Payor', cast(b as decimal(10, 2)) from t where c in ('x', 'y')",
         "select a 'Payor', cast(b as decimal(10, 2)) from t where c in (@p1, @p2)", 2},
        {"select a from t where b = -1", nullptr, 0},
        {"select a from t order by 1", nullptr, 0},
        {"delete from t where a = @a", nullptr, 0},
        {"update t set a = 1; delete from u where b = 2", nullptr, 0},
        {"billing..spX 'a', 1", nullptr, 0},
        {"create table t (a varchar(10) default 'x')", nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tsql);
        const auto shape = liftLiterals(c.tsql);
        if (!c.shape) {
            EXPECT_FALSE(shape.has_value());
            continue;
        }
        ASSERT_TRUE(shape.has_value());
        EXPECT_EQ(shape->text.toStdString(), c.shape);
        EXPECT_EQ(int(shape->values.size()), c.values);
    }
    // The list is copied out before the temporary optional dies at the end of this statement; a
    // reference to it would dangle.
    const auto values = liftLiterals("insert into t values ('O''BRIEN', 12, 1.50, 1e3)")->values;
    ASSERT_EQ(values.size(), 4u);
    // Values arrive decoded, not as written: the doubled quote is single again, and 1e3 is the
    // number 1000.
    EXPECT_EQ(values[0], QVariant(QString("O'BRIEN")));
    EXPECT_EQ(values[1], QVariant(qlonglong(12)));
    EXPECT_EQ(values[2], QVariant(1.5));
    EXPECT_EQ(values[3], QVariant(1000.0));
}

TEST(TSqlTranslator, AShapeTranslatesOnlyWhenItsValuesPutBackGiveTheStatementsOwnTranslation)
{
    using db::embedded::liftLiterals;
    using db::embedded::translateShape;
    // Each @pN of the shape comes out as ?N, so the lifted values bind by the same numbers. In the
    // second case the date stays in the text and takes no number, which makes 'x' ?2.
    const struct {
        const char* tsql;
        const char* sqlite;  // nullptr: translated text by text
    } cases[] = {
        {"select isnull(a, 'none') from billing..tbX where b = 'OR1' and c = 2",
         "select ifnull(a, ?1) from billing.tbX where b = ?2 and c = ?3"},
        {"select 'OR' + num from t where d = '12/31/2026' and e = 'x'",
         "select tsql_add(?1, num) from t where d = '2026-12-31 00:00:00.000' and e = ?2"},
        // 1 + 2 stays a sum of numbers; with the 1 lifted it would not
        {"select a from t where b = 1 + 2", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tsql);
        const auto shape = liftLiterals(c.tsql);
        // Lifting has to succeed even where no SQL is expected, so that the refusal is known to
        // come from translateShape.
        ASSERT_TRUE(shape.has_value());
        const auto sql = translateShape(*shape, c.tsql, nullptr);
        if (!c.sqlite) {
            EXPECT_FALSE(sql.has_value());
            continue;
        }
        ASSERT_TRUE(sql.has_value());
        EXPECT_EQ(sql->toStdString(), c.sqlite);
    }
}

/*
 * Turns one T-SQL text into SQLite's SQL, or recognises it as a procedure call with literal
 * arguments. The text is cut into tokens, rewritten in place by a fixed series of passes (names,
 * hints, functions, TOP, LIKE, + and -), has its date literals put in the stored form, and is
 * joined back. The column types given to translate reach the helpers through a thread-local
 * pointer set for that call. A second path swaps literals for numbered placeholders, translates
 * that shape, and accepts it if putting the literals back gives the SQL the original text
 * translates to.
 */
#include "TSqlTranslator.h"

#include "EmbeddedServer.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QVariant>

namespace db::embedded {
namespace {

// The tables' column types of the translation under way (none: unknown).
thread_local const ColumnTypes* t_columns = nullptr;

// Keywords have no kind of their own: they are Ident, told apart by is() and isKeyword(). Bracket
// and Quoted are names that were delimited in the source, so they never match a keyword.
enum class Tok { Space, Comment, String, Ident, Bracket, Quoted, Number, Variable, Punct };

// A String holds its decoded value, without quotes and with '' reduced to '; the other kinds hold
// their source spelling. The rewriting passes also store whole fragments in one token, such as a
// finished "tsql_decimal(x, 10, 2)" as an Ident.
struct Token {
    Tok kind;
    QString text;
};

// '#' may begin a name, so #work is one token. '@' may not: tokenize takes it as the start of a
// variable before it asks here.
bool isIdentStart(QChar c) { return c.isLetter() || c == '_' || c == '#'; }
bool isIdentPart(QChar c) { return c.isLetterOrNumber() || c == '_' || c == '#' || c == '$' || c == '@'; }

// Each character lands in some token, blanks and comments included, so joinText can give the text
// back with its layout. Only the N of N'..' is lost. An unclosed string, comment or delimited name
// runs to the end of the text instead of failing.
std::vector<Token> tokenize(const QString& s)
{
    std::vector<Token> out;
    const int n = int(s.size());
    int i = 0;
    while (i < n) {
        const QChar c = s[i];
        const int start = i;
        if (c.isSpace()) {
            while (i < n && s[i].isSpace()) ++i;
            out.push_back({Tok::Space, s.mid(start, i - start)});
        } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n') ++i;
            out.push_back({Tok::Comment, s.mid(start, i - start)});
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            const int end = int(s.indexOf("*/", i + 2));
            i = end < 0 ? n : end + 2;
            out.push_back({Tok::Comment, s.mid(start, i - start)});
        } else if (c == '\'' || ((c == 'N' || c == 'n') && i + 1 < n && s[i + 1] == '\'')) {
            if (c != '\'') ++i;  // N'..' is plain text here
            ++i;
            QString value;
            while (i < n) {
                if (s[i] == '\'') {
                    // A doubled quote stands for one quote inside the value and does not end it:
                    // 'it''s' is read as it's.
                    if (i + 1 < n && s[i + 1] == '\'') { value += '\''; i += 2; continue; }
                    ++i;
                    break;
                }
                value += s[i++];
            }
            out.push_back({Tok::String, value});
        } else if (c == '[') {
            const int end = int(s.indexOf(']', i + 1));
            i = end < 0 ? n : end + 1;
            out.push_back({Tok::Bracket, s.mid(start, i - start)});
        } else if (c == '"') {
            const int end = int(s.indexOf('"', i + 1));
            i = end < 0 ? n : end + 1;
            out.push_back({Tok::Quoted, s.mid(start, i - start)});
        } else if (c.isDigit() || (c == '.' && i + 1 < n && s[i + 1].isDigit())) {
            while (i < n && (s[i].isDigit() || s[i] == '.')) ++i;
            // The exponent belongs to the number only when a digit follows it, after an optional
            // sign: 1.5e-3 is one token, while 2em is the number 2 and the name em.
            if (i < n && (s[i] == 'e' || s[i] == 'E')) {
                int j = i + 1;
                if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
                if (j < n && s[j].isDigit()) {
                    i = j;
                    while (i < n && s[i].isDigit()) ++i;
                }
            }
            out.push_back({Tok::Number, s.mid(start, i - start)});
        } else if (c == '@') {
            // isIdentPart accepts '@', so a name with two of them, such as @@rowcount, stays a
            // single Variable.
            ++i;
            while (i < n && isIdentPart(s[i])) ++i;
            out.push_back({Tok::Variable, s.mid(start, i - start)});
        } else if (isIdentStart(c)) {
            while (i < n && isIdentPart(s[i])) ++i;
            out.push_back({Tok::Ident, s.mid(start, i - start)});
        } else {
            // Two-character operators stay together so "<>" is never split.
            static const QStringList twoChar = {"<>", "<=", ">=", "!=", "||", "!<", "!>"};
            if (i + 1 < n && twoChar.contains(s.mid(i, 2))) i += 2;
            else ++i;
            out.push_back({Tok::Punct, s.mid(start, i - start)});
        }
    }
    return out;
}

// The inverse of the decoding in tokenize: it's becomes 'it''s'. Text that is already quoted must
// not pass through here or through a String token, or it would be quoted twice.
QString quoteString(const QString& v)
{
    QString q = v;
    q.replace('\'', "''");
    return '\'' + q + '\'';
}

// Matches an undelimited word whatever its case. A column written [select] or "left" is not an
// Ident and so is never mistaken for the keyword or the function.
bool is(const Token& t, const char* word)
{
    return t.kind == Tok::Ident && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}
// Compares the token's whole text, so a fragment stored as one Punct, such as " LIMIT 5 ", matches
// none of the marks the passes look for.
bool isPunct(const Token& t, const char* p) { return t.kind == Tok::Punct && t.text == QLatin1String(p); }
// A keyword is an Ident and passes this test too; callers for which that matters also ask
// isKeyword or is.
bool isName(const Token& t) { return t.kind == Tok::Ident || t.kind == Tok::Bracket || t.kind == Tok::Quoted; }
bool isBlank(const Token& t) { return t.kind == Tok::Space || t.kind == Tok::Comment; }

// Significant tokens only (no blanks or comments), for the procedure check.
std::vector<Token> significant(const std::vector<Token>& toks)
{
    std::vector<Token> out;
    for (const auto& t : toks)
        if (!isBlank(t)) out.push_back(t);
    return out;
}

// Takes the delimiters off so that [Orders], "Orders" and Orders compare alike. The case of the
// name is kept; callers lower it where they look names up.
QString bare(const Token& t)
{
    if (t.kind == Tok::Bracket || t.kind == Tok::Quoted) return t.text.mid(1, t.text.size() - 2);
    return t.text;
}

// First words that make a text a statement and not a bare procedure name. They are consulted only
// when EXEC is absent, for after EXEC the next word is taken as the name.
const QStringList& statementKeywords()
{
    static const QStringList words = {
        "select", "insert", "update", "delete", "with", "create", "drop", "alter", "begin",
        "commit", "rollback", "set", "declare", "if", "pragma", "replace", "values", "explain",
        "attach", "detach", "vacuum", "analyze", "reindex", "savepoint", "release", "end", "print", "use", "truncate"};
    return words;
}

// "name", "db..name", "db.dbo.name" or "db.name" at the start of a statement,
// followed by literal arguments: a procedure call.
std::optional<ProcedureCall> parseProcedureCall(const std::vector<Token>& all)
{
    // Works on a copy without blanks, so the positions here are not those of the caller's tokens.
    // Giving up with nullopt at any point means the text is translated as a statement instead.
    auto toks = significant(all);
    while (!toks.empty() && isPunct(toks.back(), ";")) toks.pop_back();
    size_t i = 0;
    if (i < toks.size() && (is(toks[i], "exec") || is(toks[i], "execute"))) ++i;
    else if (i < toks.size() && toks[i].kind == Tok::Ident
             && statementKeywords().contains(toks[i].text.toLower()))
        return std::nullopt;
    if (i >= toks.size() || !isName(toks[i])) return std::nullopt;

    // Collect the dotted name.
    QStringList parts;
    // For "db..name" the parts become "db", "" and "name": the second dot adds the empty part and
    // is left in place, so that the next turn of the loop steps over it and reads the name.
    parts << bare(toks[i++]);
    while (i < toks.size() && isPunct(toks[i], ".")) {
        ++i;
        if (i < toks.size() && isPunct(toks[i], ".")) { parts << QString(); continue; }
        if (i >= toks.size() || !isName(toks[i])) return std::nullopt;
        parts << bare(toks[i++]);
    }
    ProcedureCall call;
    call.name = parts.last();
    // With two or three parts the first is the database, and a middle part is read but not kept. A
    // single name leaves the database unset.
    if (parts.size() >= 2) call.database = parts.first();
    if (parts.size() > 3 || call.name.isEmpty()) return std::nullopt;

    // Arguments: literals separated by commas.
    bool expectValue = true;
    // expectValue alternates between a value and a comma, so "p 1 2" and "p 1,,2" are both
    // refused.
    while (i < toks.size()) {
        const Token& t = toks[i];
        if (!expectValue) {
            if (!isPunct(t, ",")) return std::nullopt;
            expectValue = true;
            ++i;
            continue;
        }
        // A variable with no '=' after it is not skipped here and reaches the refusal below: its
        // value is not known, and a call is made of literals alone.
        if (t.kind == Tok::Variable && i + 1 < toks.size() && isPunct(toks[i + 1], "=")) {
            i += 2;  // "@name = value": the value still counts by its position
            continue;
        }
        // A sign is a token of its own, so it is looked at first and j moves to the value. The j
        // == i tests below keep signs to numbers: -5 is accepted, while -'x' and -null are
        // refused.
        bool negative = false;
        size_t j = i;
        if (isPunct(toks[j], "-") || isPunct(toks[j], "+")) {
            negative = isPunct(toks[j], "-");
            ++j;
            if (j >= toks.size()) return std::nullopt;
        }
        const Token& v = toks[j];
        if (v.kind == Tok::String && j == i) {
            call.arguments.push_back(v.text);
        } else if (v.kind == Tok::Number) {
            // Whole numbers that fit 64 bits are passed as integers, the rest as doubles: -5
            // becomes the integer -5, while 1.5 fails the integer reading and becomes 1.5.
            const QString text = (negative ? "-" : "") + v.text;
            bool ok = false;
            const qlonglong asInt = text.toLongLong(&ok);
            if (ok) call.arguments.push_back(asInt);
            else call.arguments.push_back(text.toDouble());
        } else if (is(v, "null") && j == i) {
            // NULL is an Ident as well, so it has to be tested before the branch for unquoted
            // words, which would pass it as the text "null".
            call.arguments.push_back(QVariant());
        } else if (v.kind == Tok::Ident && j == i) {
            // An unquoted word is taken as text, as the server takes it.
            call.arguments.push_back(v.text);
        } else {
            return std::nullopt;
        }
        i = j + 1;
        // The OUTPUT mark is stepped over and leaves no trace in the call: the argument is passed
        // on like the others.
        if (i < toks.size() && (is(toks[i], "output") || is(toks[i], "out"))) ++i;
        expectValue = false;
    }
    // expectValue is also still true when there were no arguments at all, which is a valid call;
    // hence the second half of the test.
    if (expectValue && !call.arguments.empty()) return std::nullopt;  // trailing comma
    return call;
}

// Index of the next significant token at or after i, or size().
size_t nextSig(const std::vector<Token>& t, size_t i)
{
    while (i < t.size() && isBlank(t[i])) ++i;
    return i;
}
// The mirror of nextSig, giving -1 when nothing significant lies at or before i. The index is
// signed for that reason, and callers test for a negative value before they turn it into a size_t.
long prevSig(const std::vector<Token>& t, long i)
{
    while (i >= 0 && isBlank(t[size_t(i)])) --i;
    return i;
}

// Finds the index of the parenthesis closing the one at 'open'.
size_t matchingParen(const std::vector<Token>& t, size_t open)
{
    // Parentheses inside strings and comments do not count, being part of those tokens. An
    // unclosed parenthesis gives size(), not npos, and callers compare against the size.
    int depth = 0;
    for (size_t i = open; i < t.size(); ++i) {
        if (isPunct(t[i], "(")) ++depth;
        else if (isPunct(t[i], ")") && --depth == 0) return i;
    }
    return t.size();
}

// Joins the tokens from `from` up to but not including `to`, which may lie past the end. Strings
// get their quotes back here, the one place where decoded values become SQL again.
QString joinText(const std::vector<Token>& t, size_t from, size_t to)
{
    QString s;
    for (size_t i = from; i < to && i < t.size(); ++i) {
        if (t[i].kind == Tok::String) s += quoteString(t[i].text);
        else s += t[i].text;
    }
    return s;
}

// Declared ahead because casts rewrite their inner expression through rewriteRange, which calls
// rewrite again.
void rewrite(std::vector<Token>& t);

// ---- operands of an operator, found on the tokens
// An operand is a primary (literal, name, call, parenthesised expression,
// CASE ... END, signed primary) or primaries joined by *, / and %, which bind
// more tightly than + and -.

bool isKeyword(const Token& t)
{
    // Words that cannot stand as an operand or a function's name; they stop the search for an
    // operand's ends. NULL is not among them, because it is an operand.
    static const QStringList words = {
        "select", "from", "where", "and", "or", "not", "as", "on", "set", "by", "group", "order", "having", "union",
        "when", "then", "else", "end", "case", "in", "is", "like", "between", "exists", "distinct", "top", "into",
        "values", "join", "inner", "outer", "full", "cross", "asc", "desc", "limit", "escape", "collate", "with",
        "update", "delete", "insert", "return", "all", "any", "some"};
    if (t.kind != Tok::Ident) return false;
    return words.contains(t.text.toLower());
}
bool isMultiplicative(const Token& t) { return isPunct(t, "*") || isPunct(t, "/") || isPunct(t, "%"); }
bool isSign(const Token& t) { return isPunct(t, "-") || isPunct(t, "+"); }

// The token before a sign makes it a binary operator when it ends an operand.
bool endsOperand(const Token& t)
{
    // In "a - -1" the first minus follows the name a and is an operator; the second follows a
    // minus and is a sign. After a keyword such as SELECT or THEN a minus is a sign too, but after
    // END it is an operator, as END closes a CASE expression.
    if (t.kind == Tok::String || t.kind == Tok::Number || t.kind == Tok::Variable || t.kind == Tok::Bracket
        || t.kind == Tok::Quoted)
        return true;
    if (isPunct(t, ")")) return true;
    if (t.kind == Tok::Ident) return !isKeyword(t) || is(t, "end") || is(t, "null");
    return false;
}

// The operand searches return this when there is no operand they can read; the pass then leaves
// the tokens at that place as they are.
constexpr size_t npos = size_t(-1);

// Returns the index of the last token, inclusive, of the primary that starts at j. j must already
// be a significant token, which callers get from nextSig.
size_t primaryForward(const std::vector<Token>& t, size_t j)
{
    if (j >= t.size()) return npos;
    // The sign takes the primary after it along, so "-x" ends at x and a repeated sign is followed
    // by recursion.
    if (isSign(t[j])) return primaryForward(t, nextSig(t, j + 1));
    if (isPunct(t[j], "(")) {
        const size_t close = matchingParen(t, j);
        return close < t.size() ? close : npos;
    }
    if (t[j].kind == Tok::String || t[j].kind == Tok::Number || t[j].kind == Tok::Variable) return j;
    if (is(t[j], "null")) return j;
    // CASE expressions nest, so each CASE raises the depth and the END that brings it back to zero
    // is the one that closes the first.
    if (is(t[j], "case")) {
        int depth = 0;
        for (size_t k = j; k < t.size(); ++k) {
            if (is(t[k], "case")) ++depth;
            else if (is(t[k], "end") && --depth == 0) return k;
        }
        return npos;
    }
    // What is left is a name, which may go on as a dotted name or turn out to be a call: m.Amount
    // ends at Amount, and len(x) ends at its closing parenthesis.
    if (!isName(t[j]) || isKeyword(t[j])) return npos;
    size_t end = j;
    for (;;) {
        const size_t dot = nextSig(t, end + 1);
        if (dot < t.size() && isPunct(t[dot], ".")) {
            const size_t name = nextSig(t, dot + 1);
            if (name < t.size() && (isName(t[name]) || isPunct(t[name], "."))) { end = name; continue; }
        }
        if (dot < t.size() && isPunct(t[dot], "(")) {
            const size_t close = matchingParen(t, dot);
            return close < t.size() ? close : npos;
        }
        return end;
    }
}

// Joins primaries for as long as *, / or % follows: in "a + b * c", starting from b, it runs on to
// c. An operator with nothing readable after it makes the whole operand npos.
size_t operandForward(const std::vector<Token>& t, size_t j)
{
    size_t end = primaryForward(t, j);
    while (end != npos) {
        const size_t op = nextSig(t, end + 1);
        if (op >= t.size() || !isMultiplicative(t[op])) break;
        end = primaryForward(t, nextSig(t, op + 1));
    }
    return end;
}

// The mirror of matchingParen, but it gives npos when no opening parenthesis is found.
size_t openingParen(const std::vector<Token>& t, size_t close)
{
    int depth = 0;
    // Starting one past `close` and decrementing in the test makes `close` the first token seen
    // and lets an unsigned index stop after 0.
    for (size_t k = close + 1; k-- > 0;) {
        if (isPunct(t[k], ")")) ++depth;
        else if (isPunct(t[k], "(") && --depth == 0) return k;
    }
    return npos;
}

// Returns the first token of the primary whose last token is p. The end of an operand does not
// tell what it is, so a closing parenthesis, an END and a name are each followed back to their own
// beginning.
size_t primaryBackward(const std::vector<Token>& t, long p)
{
    if (p < 0) return npos;
    size_t start = size_t(p);
    const Token& last = t[start];
    if (isPunct(last, ")")) {
        start = openingParen(t, start);
        if (start == npos) return npos;
        // A name just before the parenthesis makes it a call, and the name belongs to the operand.
        // A keyword there does not: in "IN (1)" the operand is the parenthesis alone.
        const long name = prevSig(t, long(start) - 1);
        if (name >= 0 && isName(t[size_t(name)]) && !isKeyword(t[size_t(name)])) start = size_t(name);
    } else if (is(last, "end")) {
        int depth = 0;
        for (long k = p; k >= 0; --k) {
            if (is(t[size_t(k)], "end")) ++depth;
            else if (is(t[size_t(k)], "case") && --depth == 0) { start = size_t(k); break; }
            // Tested after the match above, so a CASE that is the very first token is still found;
            // reaching the start without one means the END has no CASE.
            if (k == 0) return npos;
        }
    } else if (last.kind == Tok::String || last.kind == Tok::Number || last.kind == Tok::Variable || is(last, "null")) {
    } else if (!isName(last) || isKeyword(last)) {
        return npos;
    }
    // db.table.column
    for (;;) {
        const long dot = prevSig(t, long(start) - 1);
        if (dot < 0 || !isPunct(t[size_t(dot)], ".")) break;
        const long name = prevSig(t, dot - 1);
        if (name < 0 || !(isName(t[size_t(name)]) || isPunct(t[size_t(name)], "."))) break;
        start = size_t(name);
    }
    // A sign with no operand before it belongs to this primary.
    const long sign = prevSig(t, long(start) - 1);
    // In "x = -b" the minus follows a comparison and is taken into the operand; in "a - b" it
    // follows an operand, and the primary is b alone.
    if (sign >= 0 && isSign(t[size_t(sign)])) {
        const long before = prevSig(t, sign - 1);
        if (before < 0 || !endsOperand(t[size_t(before)])) start = size_t(sign);
    }
    return start;
}

// Extends leftwards over *, / and %. In "a - b * c", starting from c, it reaches b and stops at
// the minus, which binds less tightly.
size_t operandBackward(const std::vector<Token>& t, long p)
{
    size_t start = primaryBackward(t, p);
    while (start != npos) {
        const long op = prevSig(t, long(start) - 1);
        if (op < 0 || !isMultiplicative(t[size_t(op)])) break;
        start = primaryBackward(t, prevSig(t, op - 1));
    }
    return start;
}

// Whether the range, `to` included, holds nothing but number literals with signs and
// multiplicative operators. A name, a string or a parenthesis makes it false.
bool isNumberOperand(const std::vector<Token>& t, size_t from, size_t to)
{
    for (size_t k = from; k <= to; ++k)
        if (!isBlank(t[k]) && t[k].kind != Tok::Number && !isSign(t[k]) && !isMultiplicative(t[k])) return false;
    return true;
}

// Binary + and - follow the server's types, known only when the statement
// runs: text and text join, numbers add, a date and a number move by days.
// a + b - c becomes tsql_subtract(tsql_add(a, b), c).
void rewriteAdditions(std::vector<Token>& t)
{
    // Goes from left to right, which gives the server's left-to-right grouping: once a + b has
    // become a call, the next minus finds that whole call as its left operand.
    for (size_t i = 0; i < t.size(); ++i) {
        if (!isSign(t[i])) continue;
        const long before = prevSig(t, long(i) - 1);
        if (before < 0 || !endsOperand(t[size_t(before)])) continue;  // a sign, not an operator
        // When the token before is a closing parenthesis, as after tsql_add(a, b), the backward
        // search takes in the function's name too, so calls nest as whole units.
        const size_t from = operandBackward(t, before);
        const size_t to = operandForward(t, nextSig(t, i + 1));
        if (from == npos || to == npos) continue;
        // With number literals on both sides there is no type left to find out at run time, so 1 +
        // 2 keeps its operator.
        if (isNumberOperand(t, from, size_t(before)) && isNumberOperand(t, i + 1, to)) continue;
        const QString function = isPunct(t[i], "+") ? "tsql_add" : "tsql_subtract";
        std::vector<Token> call = {{Tok::Ident, function}, {Tok::Punct, "("}};
        call.insert(call.end(), t.begin() + long(from), t.begin() + before + 1);
        call.push_back({Tok::Punct, ","});
        call.push_back({Tok::Space, " "});
        call.insert(call.end(), t.begin() + long(nextSig(t, i + 1)), t.begin() + long(to) + 1);
        call.push_back({Tok::Punct, ")"});
        // The call was built from copies of the operand tokens before this erase, so the indexes
        // from and to are still those of the original expression here.
        t.erase(t.begin() + long(from), t.begin() + long(to) + 1);
        t.insert(t.begin() + long(from), call.begin(), call.end());
        // Points at the new call's opening parenthesis, so the scan goes on just inside it and a
        // sum within the right operand, as in a + (b + c), is still reached.
        i = from + 1;  // the operators inside the operands were seen already
    }
}

// x LIKE '...[...]...' : character classes, which SQLite's LIKE lacks.
void rewriteCharacterClasses(std::vector<Token>& t)
{
    for (size_t i = 0; i < t.size(); ++i) {
        if (!is(t[i], "like")) continue;
        const size_t pattern = nextSig(t, i + 1);
        // Patterns without a bracket keep LIKE. The pattern has to be a literal to be examined at
        // all, which is why liftLiterals leaves literals with '[' in the text.
        if (pattern >= t.size() || t[pattern].kind != Tok::String || !t[pattern].text.contains('[')) continue;
        long end = prevSig(t, long(i) - 1);
        // NOT stands between the operand and LIKE but has to precede a function call: x NOT LIKE
        // '[a-c]%' becomes NOT tsql_like(x, '[a-c]%').
        const bool negated = end >= 0 && is(t[size_t(end)], "not");
        if (negated) end = prevSig(t, end - 1);
        const size_t from = operandBackward(t, end);
        if (from == npos) continue;
        std::vector<Token> call;
        if (negated) call = {{Tok::Ident, "NOT"}, {Tok::Space, " "}};
        call.push_back({Tok::Ident, "tsql_like"});
        call.push_back({Tok::Punct, "("});
        call.insert(call.end(), t.begin() + long(from), t.begin() + end + 1);
        call.push_back({Tok::Punct, ","});
        call.push_back({Tok::Space, " "});
        call.push_back(t[pattern]);
        call.push_back({Tok::Punct, ")"});
        t.erase(t.begin() + long(from), t.begin() + long(pattern) + 1);
        t.insert(t.begin() + long(from), call.begin(), call.end());
        i = from;
    }
}

QString rewriteRange(const std::vector<Token>& t, size_t from, size_t to);

// The last part of a name ("m.Amount" -> "amount") when the tokens are one name.
QString singleName(const std::vector<Token>& t, size_t from, size_t to)
{
    // Empty as soon as the range, which ends before `to`, holds anything but names, dots and
    // blanks. An expression such as Amount * 2 is therefore not looked up as a column.
    QString last;
    for (size_t k = from; k < to && k < t.size(); ++k) {
        if (isBlank(t[k]) || isPunct(t[k], ".")) continue;
        if (!isName(t[k])) return QString();
        last = bare(t[k]).toLower();
    }
    return last;
}

// The qualifier is dropped before the lookup, so m.Amount and Amount give the same answer. Without
// column types nothing counts as money.
bool isMoneyColumn(const std::vector<Token>& t, size_t from, size_t to)
{
    return t_columns && t_columns->moneyColumns.contains(singleName(t, from, to));
}

// The AS of CAST(x AS type) at the cast's own level, or t.size().
size_t castAs(const std::vector<Token>& t, size_t open, size_t close)
{
    // Depth keeps out the AS of a cast nested inside x: in CAST(f(CAST(a AS int)) AS text) the
    // inner one lies at depth 2 and is passed over.
    size_t as = t.size();
    int depth = 0;
    for (size_t k = open + 1; k < close; ++k) {
        if (isPunct(t[k], "(")) ++depth;
        else if (isPunct(t[k], ")")) --depth;
        else if (depth == 0 && is(t[k], "as")) as = k;
    }
    return as;
}

// The end of a call's argument that starts at from: the comma after it or
// the call's closing parenthesis, at the argument's own level.
size_t argumentEnd(const std::vector<Token>& t, size_t from)
{
    // A closing parenthesis met at depth 0 belongs to the call itself and ends the argument; met
    // deeper it only lowers the depth. In varchar(10), x the argument ends after varchar(10).
    size_t k = from;
    for (int depth = 0; k < t.size(); ++k) {
        if (isPunct(t[k], "(")) ++depth;
        else if (isPunct(t[k], ")") && depth-- == 0) break;
        else if (depth == 0 && isPunct(t[k], ",")) break;
    }
    return k;
}

// CAST(x AS decimal(p, s)) rounds to s places as the server does.
bool castToDecimal(std::vector<Token>& t, size_t i, size_t open, size_t close, size_t as)
{
    // castAs reports a missing AS as size(), which is at least `close`, so this one test covers
    // that case too.
    if (as >= close) return false;
    const size_t ty = nextSig(t, as + 1);
    if (ty >= close || !(is(t[ty], "decimal") || is(t[ty], "numeric"))) return false;
    // The server's defaults for a bare decimal. decimal(10, 2) gives 10 and 2, and decimal(10)
    // gives 10 and keeps the scale 0.
    QString precision = "18", scale = "0";
    const size_t p = nextSig(t, ty + 1);
    if (p < close && isPunct(t[p], "(")) {
        const size_t first = nextSig(t, p + 1);
        if (first < close && t[first].kind == Tok::Number) precision = t[first].text;
        const size_t comma = nextSig(t, first + 1);
        if (comma < close && isPunct(t[comma], ",")) {
            const size_t second = nextSig(t, comma + 1);
            if (second < close && t[second].kind == Tok::Number) scale = t[second].text;
        }
    }
    // The inner expression is rewritten before it is folded into the token's text, because the
    // later passes work on tokens and cannot see inside a finished one.
    const QString inner = rewriteRange(t, open + 1, as).trimmed();
    t[i].text = "tsql_decimal(" + inner + ", " + precision + ", " + scale + ")";
    t.erase(t.begin() + long(i) + 1, t.begin() + long(close) + 1);
    return true;
}

// Rewrites the tokens between two indexes (a sub-expression) on their own.
QString rewriteRange(const std::vector<Token>& t, size_t from, size_t to)
{
    // Works on a copy: the caller's tokens and indexes stay valid, and the caller decides where
    // the resulting text goes.
    std::vector<Token> part(t.begin() + long(from), t.begin() + long(std::min(to, t.size())));
    rewrite(part);
    return joinText(part, 0, part.size());
}

void rewrite(std::vector<Token>& t)
{
    // 1. Qualified names: db..x and db.dbo.x become db.x.
    for (size_t i = 0; i + 2 < t.size(); ++i) {
        // In "db..x" the second dot goes; in "db.dbo.x" the dbo and the dot after it go. The parts
        // must touch, as the tokens are looked at without skipping blanks.
        if (!isName(t[i])) continue;
        if (isPunct(t[i + 1], ".") && isPunct(t[i + 2], ".")) {
            t.erase(t.begin() + long(i) + 2);
        } else if (isPunct(t[i + 1], ".") && i + 4 < t.size() && isName(t[i + 2]) && isPunct(t[i + 3], ".")
                   && isName(t[i + 4]) && bare(t[i + 2]).compare("dbo", Qt::CaseInsensitive) == 0) {
            t.erase(t.begin() + long(i) + 2, t.begin() + long(i) + 4);
        }
        // A table kept in a file of its own is found under that file's name.
        if (i + 2 < t.size() && isPunct(t[i + 1], ".") && isName(t[i + 2])) {
            // The token is replaced only when the name differs, so an unaffected name keeps its
            // spelling, delimiters included.
            const QString attached = attachedNameOf(bare(t[i]), bare(t[i + 2]));
            if (attached != bare(t[i])) t[i] = {Tok::Ident, attached};
        }
    }

    // 2. Table hints.
    for (size_t i = 0; i < t.size(); ++i) {
        if (!isPunct(t[i], "(")) continue;
        const size_t a = nextSig(t, i + 1);
        if (a >= t.size() || !is(t[a], "nolock")) continue;
        const size_t b = nextSig(t, a + 1);
        if (b >= t.size() || !isPunct(t[b], ")")) continue;
        size_t from = i;
        // The hint may be written with or without WITH. One blank before it goes as well: "FROM t
        // WITH (NOLOCK) WHERE" becomes "FROM t WHERE".
        const long w = prevSig(t, long(i) - 1);
        if (w >= 0 && is(t[size_t(w)], "with")) from = size_t(w);
        if (from > 0 && t[from - 1].kind == Tok::Space) --from;
        t.erase(t.begin() + long(from), t.begin() + long(b) + 1);
        i = from;
    }

    // 3. DELETE table WHERE ... (FROM is optional on the server).
    for (size_t i = 0; i < t.size(); ++i) {
        if (!is(t[i], "delete")) continue;
        const size_t n = nextSig(t, i + 1);
        // FROM is an Ident and so passes isName; without the last test DELETE FROM t would be
        // given a second FROM.
        if (n < t.size() && isName(t[n]) && !is(t[n], "from"))
            t.insert(t.begin() + long(n), {Token{Tok::Ident, "FROM"}, Token{Tok::Space, " "}});
    }

    // 4. Functions.
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != Tok::Ident) continue;
        const size_t open = nextSig(t, i + 1);
        if (open >= t.size() || !isPunct(t[open], "(")) continue;
        // "x.left(" is not a call of ours; neither is a LEFT JOIN (no parenthesis).
        const long before = prevSig(t, long(i) - 1);
        if (before >= 0 && isPunct(t[size_t(before)], ".")) {
            // db.fn(...) (db.dbo.fn before step 1): a scalar function of that
            // database, whose body is a file beside the procedures.
            // Scalar functions are named fn...; a table is never followed by its
            // column list in a call position (INSERT INTO db.t (...), CREATE TABLE).
            if (!t[i].text.startsWith("fn", Qt::CaseInsensitive)) continue;
            // The tokens before the owner tell whether a call can stand here at all; after INTO,
            // FROM, JOIN and the like the name is that of an object.
            const long owner = prevSig(t, before - 1);
            if (owner < 0 || t[size_t(owner)].kind != Tok::Ident) continue;
            const long keyword = prevSig(t, owner - 1);
            if (keyword >= 0) {
                const Token& k = t[size_t(keyword)];
                if (is(k, "into") || is(k, "table") || is(k, "references") || is(k, "update") || is(k, "from")
                    || is(k, "join") || is(k, "view") || is(k, "procedure") || is(k, "exec") || is(k, "execute"))
                    continue;
            }
            const QString database = bare(t[size_t(owner)]);
            bool known = false;
            // The owner has to be a database known to the server, so a name qualified by a table
            // or an alias is left alone.
            for (const QString& n : databaseNames()) known = known || n.compare(database, Qt::CaseInsensitive) == 0;
            if (!known) continue;
            // Decides the comma after the function's name: db.fnTotal(5) becomes
            // tsql_udf('db','fnTotal',5), and db.fnTotal() becomes tsql_udf('db','fnTotal').
            const bool hasArguments = nextSig(t, open + 1) < matchingParen(t, open);
            std::vector<Token> call = {{Tok::Ident, "tsql_udf"}, {Tok::Punct, "("}, {Tok::String, database},
                                       {Tok::Punct, ","}, {Tok::String, t[i].text}};
            if (hasArguments) call.push_back({Tok::Punct, ","});
            t.erase(t.begin() + owner, t.begin() + long(open) + 1);
            t.insert(t.begin() + owner, call.begin(), call.end());
            // Moves to the last inserted token, so the arguments are scanned next and calls inside
            // them are rewritten too. The original closing parenthesis was not erased and now
            // closes tsql_udf.
            i = size_t(owner) + call.size() - 1;
            continue;
        }
        const QString name = t[i].text.toLower();
        // Keys are lower case, matching the lowered name. isnull and substring go to SQLite's
        // built-in ifnull and substr, while the tsql_ names must be registered on the connection
        // that runs the SQL. A function not listed keeps its name.
        static const QMap<QString, QString> renamed = {
            {"left", "tsql_left"}, {"right", "tsql_right"}, {"len", "tsql_len"},
            {"isnull", "ifnull"}, {"getdate", "tsql_getdate"}, {"host_name", "tsql_host_name"},
            {"substring", "substr"}, {"charindex", "tsql_charindex"}, {"datalength", "length"},
            {"space", "tsql_space"}, {"year", "tsql_year"}, {"month", "tsql_month"}, {"day", "tsql_day"},
            {"str", "tsql_str"}, {"replicate", "tsql_replicate"}, {"getutcdate", "tsql_getdate"},
            {"dateadd", "tsql_dateadd"}, {"datediff", "tsql_datediff"}, {"datepart", "tsql_datepart"},
            {"datename", "tsql_datename"}, {"convert", "tsql_convert"}};
        if (name == "cast") {
            const size_t close = matchingParen(t, open);
            const size_t as = castAs(t, open, close);
            // On success the whole cast has become the single token at i, so the scan can go
            // straight on to the next one.
            if (castToDecimal(t, i, open, close, as)) continue;
            // CAST(x AS datetime) keeps the stored date form; other casts stay.
            if (as < close) {
                const size_t ty = nextSig(t, as + 1);
                if (ty < close && t[ty].kind == Tok::Ident) {
                    const QString type = t[ty].text.toLower();
                    if (type == "datetime" || type == "smalldatetime" || type == "date") {
                        // As in castToDecimal, the inner expression is rewritten first and the
                        // call then stored as one token; kindOf knows that form by the name
                        // followed by a parenthesis.
                        const QString inner = rewriteRange(t, open + 1, as).trimmed();
                        t[i].text = "tsql_todate(" + inner + ")";
                        t.erase(t.begin() + long(i) + 1, t.begin() + long(close) + 1);
                    } else if ((type.endsWith("char") || type == "text") && isMoneyColumn(t, open + 1, as)) {
                        // Money as text has two decimals ("150.00").
                        QString length = "30";
                        // varchar(12) passes 12. A type with no number after it, varchar(max)
                        // included, passes 30, the server's length for a cast to varchar without
                        // one.
                        const size_t p = nextSig(t, ty + 1);
                        if (p < close && isPunct(t[p], "(")) {
                            const size_t n = nextSig(t, p + 1);
                            if (n < close && t[n].kind == Tok::Number) length = t[n].text;
                        }
                        const QString inner = rewriteRange(t, open + 1, as).trimmed();
                        t[i].text = "tsql_moneytext(" + inner + ", " + length + ")";
                        t.erase(t.begin() + long(i) + 1, t.begin() + long(close) + 1);
                    }
                }
            }
            continue;
        }
        const auto it = renamed.find(name);
        if (it == renamed.end()) continue;
        t[i].text = it.value();
        // The date part is a bare word that SQLite would take for a column, so it becomes a
        // string: DATEDIFF(Day, a, b) turns into tsql_datediff('day', a, b).
        if (name == "datepart" || name == "dateadd" || name == "datediff" || name == "datename") {
            const size_t part = nextSig(t, open + 1);
            if (part < t.size() && t[part].kind == Tok::Ident) t[part] = {Tok::String, t[part].text.toLower()};
        } else if (name == "convert") {
            // The first argument is a type name, up to the first comma at depth 0.
            const size_t k = argumentEnd(t, open + 1);
            // The type is joined to one text with its length and passed as a string:
            // CONVERT(varchar(10), x, 101) becomes tsql_convert('varchar(10)', x, 101).
            const QString type = joinText(t, open + 1, k).trimmed().toLower();
            t.erase(t.begin() + long(open) + 1, t.begin() + long(k));
            t.insert(t.begin() + long(open) + 1, Token{Tok::String, type});
            // CONVERT(varchar, money) writes its two decimals too.
            const size_t comma = nextSig(t, open + 2);
            if (type.contains("char") && comma < t.size() && isPunct(t[comma], ",")) {
                const size_t from = nextSig(t, comma + 1);
                const size_t to = argumentEnd(t, from);
                if (isMoneyColumn(t, from, to)) {
                    // The tail goes in before the head, because inserting at `from` first would
                    // shift `to`. The result reads tsql_moneytext(m.Amount,30) inside the
                    // tsql_convert call.
                    t.insert(t.begin() + long(to), {Token{Tok::Punct, ","}, Token{Tok::Number, "30"}, Token{Tok::Punct, ")"}});
                    t.insert(t.begin() + long(from), {Token{Tok::Ident, "tsql_moneytext"}, Token{Tok::Punct, "("}});
                }
            }
        }
    }

    // 5. TOP n after SELECT [DISTINCT|ALL] -> LIMIT n at the end of that level.
    for (size_t i = 0; i < t.size(); ++i) {
        if (!is(t[i], "select")) continue;
        size_t k = nextSig(t, i + 1);
        // DISTINCT or ALL stays where it is; only the tokens from TOP on are removed.
        if (k < t.size() && (is(t[k], "distinct") || is(t[k], "all"))) k = nextSig(t, k + 1);
        if (k >= t.size() || !is(t[k], "top")) continue;
        size_t v = nextSig(t, k + 1);
        QString count;
        size_t last = v;
        if (v < t.size() && isPunct(t[v], "(")) {
            const size_t close = matchingParen(t, v);
            count = joinText(t, v + 1, close).trimmed();
            last = close;
        } else if (v < t.size()) {
            count = t[v].text;
        }
        if (count.isEmpty()) continue;
        // One blank after the count goes with it, so SELECT TOP 5 a becomes SELECT a with a single
        // space.
        size_t after = last + 1;
        if (after < t.size() && isBlank(t[after])) ++after;
        t.erase(t.begin() + long(k), t.begin() + long(after));
        // Find the end of this select: the ')' closing its level, or ';', or the end.
        int depth = 0;
        // Parentheses opened after the SELECT are skipped whole, so the limit lands at the end of
        // this level: (SELECT TOP 1 x FROM t) becomes (SELECT x FROM t LIMIT 1 ). A SELECT nested
        // further in gets its own turn of the outer loop.
        size_t end = i + 1;
        for (; end < t.size(); ++end) {
            if (isPunct(t[end], "(")) ++depth;
            else if (isPunct(t[end], ")")) { if (depth == 0) break; --depth; }
            else if (depth == 0 && isPunct(t[end], ";")) break;
        }
        // The whole clause is one token, with its own spaces, so it cannot run into its neighbours
        // and later passes do not look into it.
        t.insert(t.begin() + long(end), Token{Tok::Punct, " LIMIT " + count + " "});
    }

    // 6. LIKE with character classes, then + and - by the values' types.
    rewriteCharacterClasses(t);
    // By now the functions carry their final names, and a call counts as one operand whatever its
    // arguments hold.
    rewriteAdditions(t);
}

// Relies on tokenize keeping the two-character operators whole; split apart, "<>" would look like
// two comparisons.
bool isComparison(const Token& t)
{
    static const QStringList ops = {"=", "<>", "!=", "<", ">", "<=", ">="};
    return t.kind == Tok::Punct && ops.contains(t.text);
}

// What an operand is, for a date literal beside it: a date, not a date, or
// not known (a name the column types do not hold, or no column types).
enum class Kind { Date, Other, Unknown };

// The range includes `to`. Unknown is not a refusal: translate keeps a literal as text only on
// Other, so whatever cannot be judged here leaves a date-looking literal a date.
Kind kindOf(const std::vector<Token>& t, size_t from, size_t to)
{
    if (!t_columns) return Kind::Unknown;
    if (from == npos || to == npos || from > to) return Kind::Unknown;
    const size_t first = nextSig(t, from);
    // Follows the first argument recursively: tsql_add(tsql_add(DueDate, 1), 2) is judged by
    // DueDate.
    if (first < t.size() && (is(t[first], "tsql_add") || is(t[first], "tsql_subtract"))) {
        // A sum is a date when its first operand is.
        const size_t open = nextSig(t, first + 1);
        if (open < t.size() && isPunct(t[open], "(")) {
            const size_t k = argumentEnd(t, open + 1);
            return kindOf(t, nextSig(t, open + 1), size_t(prevSig(t, long(k) - 1)));
        }
    }
    if (first < t.size() && t[first].kind == Tok::Ident) {
        // getdate and dateadd are a name followed by separate tokens, but a cast to a date is one
        // token reading "tsql_todate(...)"; the comparison with the parenthesis appended catches
        // that form.
        static const QStringList dateFunctions = {"tsql_getdate", "tsql_dateadd", "tsql_todate"};
        const QString name = t[first].text.toLower();
        for (const QString& f : dateFunctions)
            if (name == f || name.startsWith(f + "(")) return Kind::Date;
    }
    if (first < t.size() && t[first].kind == Tok::Ident) {
        // Functions whose value is text.
        static const QStringList textFunctions = {"tsql_left", "tsql_right", "substr", "upper", "lower", "ltrim",
                                                  "rtrim", "trim", "tsql_str", "tsql_moneytext", "tsql_replicate"};
        const QString name = t[first].text.toLower();
        if (textFunctions.contains(name)) return Kind::Other;
        if (name == "tsql_convert") {
            // The inner nextSig finds the opening parenthesis and the outer one the type string
            // after it. A conversion to a char type is text; one to another type is left to the
            // steps below.
            const size_t type = nextSig(t, nextSig(t, first + 1) + 1);
            if (type < t.size() && t[type].kind == Tok::String && t[type].text.contains("char")) return Kind::Other;
        }
    }
    // singleName stops before its end index, while `to` here is the last token itself, hence the +
    // 1.
    const QString name = singleName(t, from, to + 1);
    if (name.isEmpty()) return Kind::Unknown;
    // Columns are looked up by their bare lower-case name, with no table, so columns of the same
    // name in different tables share one entry.
    if (!t_columns->columns.contains(name)) return Kind::Unknown;
    return t_columns->dateColumns.contains(name) ? Kind::Date : Kind::Other;
}

// The column an INSERT ... VALUES places the literal at index s in.
Kind insertedKind(const std::vector<Token>& t, size_t s)
{
    // In INSERT INTO t (a, b) VALUES (1, '2024-01-02') one comma lies between the literal and its
    // opening parenthesis, so the position is 1 and the column is b. A literal inside a function
    // call meets the function's parenthesis first and ends as Unknown.
    if (!t_columns) return Kind::Unknown;
    // The tuple around the literal and its position in it.
    int depth = 0, position = 0;
    size_t open = npos;
    for (size_t k = s; k-- > 0;) {
        if (isPunct(t[k], ")")) ++depth;
        else if (isPunct(t[k], "(")) {
            if (depth == 0) { open = k; break; }
            --depth;
        } else if (depth == 0 && isPunct(t[k], ",")) ++position;
    }
    if (open == npos) return Kind::Unknown;
    // Back over earlier tuples to VALUES, then to the column list or the table.
    long k = prevSig(t, long(open) - 1);
    // For a later tuple, as in VALUES (1, 'x'), (2, 'y'), each turn steps over a comma and the
    // whole tuple before it until VALUES is reached.
    while (k >= 0 && isPunct(t[size_t(k)], ",")) {
        const long close = prevSig(t, k - 1);
        if (close < 0 || !isPunct(t[size_t(close)], ")")) return Kind::Unknown;
        const size_t o = openingParen(t, size_t(close));
        if (o == npos) return Kind::Unknown;
        k = prevSig(t, long(o) - 1);
    }
    if (k < 0 || !is(t[size_t(k)], "values")) return Kind::Unknown;
    k = prevSig(t, k - 1);
    QStringList columns;
    if (k >= 0 && isPunct(t[size_t(k)], ")")) {
        const size_t o = openingParen(t, size_t(k));
        if (o == npos) return Kind::Unknown;
        for (size_t c = o + 1; c < size_t(k); ++c)
            if (isName(t[c])) columns << bare(t[c]).toLower();
    } else if (k >= 0 && isName(t[size_t(k)])) {
        // With no column list the table's own columns are used, in the order the column types hold
        // them; an unknown table gives an empty list, which the next test turns into Unknown.
        columns = t_columns->tableColumns.value(bare(t[size_t(k)]).toLower());
    }
    if (position >= columns.size()) return Kind::Unknown;
    const QString column = columns[position].toLower();
    if (!t_columns->columns.contains(column)) return Kind::Unknown;
    return t_columns->dateColumns.contains(column) ? Kind::Date : Kind::Other;
}

// What a date-looking literal at index s meets.
Kind contextOf(const std::vector<Token>& t, size_t s)
{
    const long before = prevSig(t, long(s) - 1);
    const size_t after = nextSig(t, s + 1);
    // The cases run from the nearest neighbour outwards. Here the literal stands to the right, as
    // in DueDate >= '1/2/2024', so the operand is the one ending just before the operator.
    if (before >= 0 && isComparison(t[size_t(before)])) {
        const long end = prevSig(t, before - 1);
        return kindOf(t, operandBackward(t, end), size_t(end));
    }
    // The literal on the left, as in '1/2/2024' <= DueDate: the operand is read forwards.
    if (after < t.size() && isComparison(t[after])) {
        const size_t start = nextSig(t, after + 1);
        return kindOf(t, start, operandForward(t, start));
    }
    if (before >= 0 && (is(t[size_t(before)], "between") || is(t[size_t(before)], "like"))) {
        const long end = prevSig(t, before - 1);
        return kindOf(t, operandBackward(t, end), size_t(end));
    }
    if (before >= 0 && is(t[size_t(before)], "and")) {
        // AND may join the bounds of a BETWEEN or two conditions. Stepping back over the lower
        // bound tells which: in "d BETWEEN 'x' AND 'y'" the word before 'x' is BETWEEN, and the
        // operand before that decides. An ordinary AND goes on to the checks below.
        const size_t low = operandBackward(t, prevSig(t, before - 1));
        const long between = low == npos ? -1 : prevSig(t, long(low) - 1);
        if (between >= 0 && is(t[size_t(between)], "between")) {
            const long end = prevSig(t, between - 1);
            return kindOf(t, operandBackward(t, end), size_t(end));
        }
    }
    if (before >= 0 && (isPunct(t[size_t(before)], "(") || isPunct(t[size_t(before)], ","))) {
        // x IN ('a', 'b')
        int depth = 0;
        // Finds the parenthesis that encloses the literal, passing over those closed before it,
        // and looks for IN in front. Without IN the tuple may still be one of VALUES, which
        // insertedKind finds out.
        for (size_t k = s; k-- > 0;) {
            if (isPunct(t[k], ")")) ++depth;
            else if (isPunct(t[k], "(") && depth-- == 0) {
                const long in = prevSig(t, long(k) - 1);
                if (in >= 0 && is(t[size_t(in)], "in")) {
                    const long end = prevSig(t, in - 1);
                    return kindOf(t, operandBackward(t, end), size_t(end));
                }
                break;
            }
        }
        return insertedKind(t, s);
    }
    return Kind::Unknown;
}

} // namespace

// Reads the stored form, month/day/year with an optional time and AM or PM, and year-month-day
// with an optional time. UTC merely carries the written digits, as it has no skipped or repeated
// hours; columnValue takes the date and time out again and gives them the local zone.
std::optional<QDateTime> parseDateLiteral(const QString& text)
{
    // The stored form itself, the commonest by far, is read without patterns.
    if (text.size() == 23 && text[4] == '-' && text[7] == '-' && text[10] == ' ' && text[13] == ':'
        && text[16] == ':' && text[19] == '.') {
        auto number = [&](int from, int length) {
            int n = 0;
            for (int k = from; k < from + length; ++k) {
                const QChar c = text[k];
                if (!c.isDigit()) return -1;
                n = n * 10 + c.digitValue();
            }
            return n;
        };
        const QDate date(number(0, 4), number(5, 2), number(8, 2));
        const QTime time(number(11, 2), number(14, 2), number(17, 2), number(20, 3));
        // An impossible date, such as 30 February, goes on to the patterns below, whose final
        // check refuses it.
        if (date.isValid() && time.isValid()) return QDateTime(date, time, Qt::UTC);
    }
    static const QRegularExpression us(
        R"(^\s*(\d{1,2})/(\d{1,2})/(\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,3}))?)?\s*([AaPp][Mm])?)?\s*$)");
    static const QRegularExpression iso(
        R"(^\s*(\d{4})-(\d{2})-(\d{2})(?:[ T](\d{2}):(\d{2})(?::(\d{2})(?:\.(\d{1,3}))?)?)?\s*$)");
    int y, mo, d, h = 0, mi = 0, se = 0, ms = 0;
    if (auto m = us.match(text); m.hasMatch()) {
        // The month comes first: 3/4/2024 is the fourth of March. Groups that did not take part in
        // the match are empty and read as 0, so a date with no time means midnight.
        mo = m.captured(1).toInt(); d = m.captured(2).toInt(); y = m.captured(3).toInt();
        h = m.captured(4).toInt(); mi = m.captured(5).toInt(); se = m.captured(6).toInt();
        // The digits are a fraction, so they are filled up on the right: ".5" becomes "500" and
        // means 500 ms, not 5. A missing fraction becomes "000".
        ms = m.captured(7).leftJustified(3, '0').toInt();
        const QString ampm = m.captured(8).toUpper();
        if (!ampm.isEmpty()) {
            // With AM or PM the hour is on the twelve-hour clock: 12:30 AM becomes 0:30, 1:05 PM
            // becomes 13:05 and 12:00 PM stays at 12. An hour such as 13 PM is refused.
            if (h < 1 || h > 12) return std::nullopt;
            if (ampm == "AM" && h == 12) h = 0;
            else if (ampm == "PM" && h != 12) h += 12;
        }
    } else if (auto m2 = iso.match(text); m2.hasMatch()) {
        y = m2.captured(1).toInt(); mo = m2.captured(2).toInt(); d = m2.captured(3).toInt();
        h = m2.captured(4).toInt(); mi = m2.captured(5).toInt(); se = m2.captured(6).toInt();
        ms = m2.captured(7).leftJustified(3, '0').toInt();
    } else {
        return std::nullopt;
    }
    // The patterns check only the digits' layout; 2/30/2024 matches and is refused here, so the
    // literal stays text.
    const QDate date(y, mo, d);
    const QTime time(h, mi, se, ms);
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

// 3/4/2024 becomes 2024-03-04 00:00:00.000. The width is fixed and the largest unit comes first,
// so comparing stored dates as text also orders them in time.
std::optional<QString> normaliseDateLiteral(const QString& text)
{
    if (auto d = parseDateLiteral(text)) return d->toString("yyyy-MM-dd HH:mm:ss.zzz");
    return std::nullopt;
}

// A null `columns` is allowed: money is then not recognised and date-looking literals are all
// taken as dates. The object must stay alive for the call, since the helpers read it through
// t_columns.
Translation translate(const QString& tsql, const ColumnTypes* columns)
{
    auto tokens = tokenize(tsql);
    Translation out;
    // For a procedure call the SQL is left empty, so callers look at `procedure` first.
    if (auto call = parseProcedureCall(tokens)) {
        out.procedure = std::move(call);
        return out;
    }
    // Clears the pointer on every way out, an exception included, so that no later translation on
    // this thread reads column types that may be gone.
    struct Scope {
        explicit Scope(const ColumnTypes* c) { t_columns = c; }
        ~Scope() { t_columns = nullptr; }
    } scope(columns);
    rewrite(tokens);
    // A date-looking literal is a date unless it meets something that is not.
    std::vector<std::pair<size_t, QString>> dates;
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].kind != Tok::String) continue;
        if (auto date = normaliseDateLiteral(tokens[k].text); date && contextOf(tokens, k) != Kind::Other)
            dates.emplace_back(k, *date);
    }
    // Replaced in a second pass, so each literal is judged on the tokens as rewrite left them.
    // Only the text changes, and the collected indexes stay valid.
    for (const auto& [k, date] : dates) tokens[k].text = date;
    out.sql = joinText(tokens, 0, tokens.size());
    return out;
}

namespace {

// Whether a text could be read as a date: such a text translates by what it
// meets, so it is never lifted.
bool looksLikeDate(const QString& text)
{
    // A cheap test ahead of the patterns: the accepted forms begin with a digit after optional
    // blanks and contain '/' or '-', so ordinary texts are turned away without a match.
    qsizetype k = 0;
    while (k < text.size() && text[k].isSpace()) ++k;
    if (k >= text.size() || !text[k].isDigit()) return false;
    if (!text.contains('/') && !text.contains('-')) return false;
    return parseDateLiteral(text).has_value();
}

// A text literal after this token is a value; after a name, a closing
// parenthesis or another literal it would be a column's alias, and after
// FROM, INTO, BY and their kin a name.
bool valueFollows(const Token& t)
{
    // In "SELECT a 'x'" the literal follows a name and is an alias, while in "SELECT a, 'x'" it
    // follows a comma and is a value. AS is not in the list either, so an alias written with it
    // stays in the text.
    if (t.kind == Tok::Punct) return t.text != ")" && t.text != ".";
    static const QStringList words = {"select", "where", "and", "or", "not", "when", "then", "else", "like", "in",
                                      "between", "set", "values", "return", "distinct", "all", "any", "some",
                                      "having", "escape", "case", "is", "on"};
    return t.kind == Tok::Ident && words.contains(t.text.toLower());
}

// Whether the parenthesis enclosing token s opens the tuple of VALUES.
bool inValuesTuple(const std::vector<Token>& t, size_t s)
{
    // Walks back to the first parenthesis left open before s; that one alone decides. In VALUES
    // (1), (2) a comma stands before the second tuple, so the 2 is not counted as in one and stays
    // in the text.
    int depth = 0;
    for (size_t k = s; k-- > 0;) {
        if (isPunct(t[k], ")")) {
            ++depth;
        } else if (isPunct(t[k], "(")) {
            if (depth-- > 0) continue;
            const long before = prevSig(t, long(k) - 1);
            return before >= 0 && is(t[size_t(before)], "values");
        }
    }
    return false;
}

// Matches a whole Variable token as liftLiterals names it and captures the number, which counts
// from 1.
const QRegularExpression& placeholder()
{
    static const QRegularExpression p(R"(^@p(\d+)$)");
    return p;
}

} // namespace

// "select a from t where b = 5 and c = 'x'" gives the text "... where b = @p1 and c = @p2" and the
// values 5 and x. Statements that differ only in lifted literals thus share one text; a literal
// that is not lifted stays and makes the text different.
std::optional<Shape> liftLiterals(const QString& tsql)
{
    std::vector<Token> t = tokenize(tsql);
    const size_t first = nextSig(t, 0);
    if (first >= t.size()
        || !(is(t[first], "select") || is(t[first], "insert") || is(t[first], "update") || is(t[first], "delete")))
        return std::nullopt;
    Shape shape;
    for (size_t k = first; k < t.size(); ++k) {
        Token& token = t[k];
        // The statement's own variables or parameter marks could not be told from the placeholders
        // made here, so such a text is not lifted at all.
        if (token.kind == Tok::Variable || isPunct(token, "?") || isPunct(token, ":")) return std::nullopt;
        // One statement only: a script's later statement could depend on an
        // earlier one.
        if (isPunct(token, ";")) {
            // Semicolons and blanks at the end do no harm; anything else after one is a further
            // statement.
            for (size_t j = k + 1; j < t.size(); ++j)
                if (!isBlank(t[j]) && !isPunct(t[j], ";")) return std::nullopt;
            continue;
        }
        if (token.kind != Tok::String && token.kind != Tok::Number) continue;
        const long before = prevSig(t, long(k) - 1);
        if (before < 0) continue;
        QVariant value;
        if (token.kind == Tok::String) {
            // Literals whose content steers the translation stay in place: rewriteCharacterClasses
            // has to see the brackets, and a date-looking text is converted or not by what it
            // meets.
            if (!valueFollows(t[size_t(before)]) || token.text.contains('[') || looksLikeDate(token.text)) continue;
            value = token.text;
        } else {
            // A number is lifted only where it is plainly a value: ORDER BY 1
            // names a column, TOP 5 and decimal(10, 2) are no values.
            const Token& b = t[size_t(before)];
            // In "b = 5" the 5 is lifted. In "b = -5" the token before it is the minus, and in "b
            // + 5" the plus, so those numbers stay in the text.
            const bool compared = isComparison(b);
            if (!compared && !((isPunct(b, ",") || isPunct(b, "(")) && inValuesTuple(t, k))) continue;
            bool whole = false;
            const qlonglong n = token.text.toLongLong(&whole);
            if (whole) value = n;
            else value = token.text.toDouble();
        }
        shape.values.push_back(value);
        // Kept in the very spelling joinText gives a literal, so that translateShape can compare
        // texts: 1.50 stays "1.50" here although its value is 1.5, and N'x' is written 'x'.
        shape.written << (token.kind == Tok::String ? quoteString(token.text) : token.text);
        // Comes last, as the lines above still read the literal from this token. The value was
        // already added, so the first placeholder is @p1.
        token = {Tok::Variable, "@p" + QString::number(shape.values.size())};
    }
    if (shape.values.empty()) return std::nullopt;
    shape.text = joinText(t, 0, t.size());
    return shape;
}

// Translates the shape once with its placeholders, then proves it on `instance`, the full text it
// was lifted from: with the literals put back it must equal that text's own translation. The SQL
// returned has ?1, ?2 and so on where the values are to be bound.
std::optional<QString> translateShape(const Shape& shape, const QString& instance, const ColumnTypes* columns)
{
    const Translation lifted = translate(shape.text, columns);
    if (lifted.procedure) return std::nullopt;
    // The SQL is tokenised afresh because a cast folded into one token during the translation may
    // hide placeholders, which would not be found as Variable tokens otherwise.
    std::vector<Token> restored = tokenize(lifted.sql);
    std::vector<Token> bound = restored;
    for (size_t k = 0; k < restored.size(); ++k) {
        if (restored[k].kind != Tok::Variable) continue;
        const auto m = placeholder().match(restored[k].text);
        const qsizetype n = m.hasMatch() ? m.captured(1).toLongLong() : 0;
        // Numbers count from 1, and 0 stands for a variable that is no placeholder, so a foreign
        // variable and a number past the values are both refused.
        if (n < 1 || n > qsizetype(shape.values.size())) return std::nullopt;
        // Punct, because `written` already has its quotes; a String token would be quoted again by
        // joinText.
        restored[k] = {Tok::Punct, shape.written[n - 1]};
        // The number travels with the placeholder, so each value is bound to its own place even if
        // the translation has moved it.
        bound[k] = {Tok::Punct, "?" + QString::number(n)};
    }
    const Translation own = translate(instance, columns);
    // Catches literals that influence the translation. In "a = 1 + 2" the 1 is lifted, and @p1 + 2
    // becomes tsql_add(@p1, 2), whereas the full text keeps 1 + 2; the two differ and the shape is
    // refused.
    if (own.procedure || joinText(restored, 0, restored.size()) != own.sql) return std::nullopt;
    return joinText(bound, 0, bound.size());
}

} // namespace db::embedded

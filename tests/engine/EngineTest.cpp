// The address of an engine, its SQL, and what is made of its answers.
#include "engine/Engine.h"

#include "commandline/UsageError.h"
#include "engine/LogTable.h"
#include "engine/SqlText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using namespace engine;

namespace
{

// Answers what the test has put there, and keeps what was asked.
class ScriptedClient : public HttpClient
{
public:
    explicit ScriptedClient(HttpRequest& asked) : m_asked(asked) {}

    HttpAnswer Post(const HttpRequest& request) override
    {
        m_asked = request;
        if (error)
            throw HttpError(*error, "no connection");
        return answer;
    }

    HttpAnswer answer{200, ""};
    std::optional<HttpError::Reason> error;

private:
    HttpRequest& m_asked;
};

struct EngineTest : testing::Test
{
    EngineTest()
    {
        auto owned = std::make_unique<ScriptedClient>(asked);
        client = owned.get();
        engine.emplace(ParseEngineUrl("http://h/?data%26base=d%26b"), std::move(owned));
    }

    // What a SELECT throws for an answer: "remedy code words".
    std::string ErrorFor(int status, const std::string& body)
    {
        client->answer = {status, body};
        try
        {
            engine->Select("SELECT 1");
            return "none";
        }
        catch (const EngineError& error)
        {
            return std::to_string(static_cast<int>(error.Help())) + ' ' + std::to_string(error.Code()) + ' ' +
                   error.what();
        }
    }

    HttpRequest asked;
    ScriptedClient* client;
    std::optional<Engine> engine;
};

TEST_F(EngineTest, ErrorsTellTheServersWordsAndWhetherTryingAgainHelps)
{
    const struct
    {
        int status;
        const char* body;
        const char* error;
    } cases[] = {
        {404,
         "Code: 60, e.displayText() = DB::Exception: Table d.t doesn't exist., e.what() = DB::Exception\n",
         "1 60 Code: 60, DB::Exception: Table d.t doesn't exist."},
        {500, "Code: 243, e.displayText() = DB::Exception: Not enough\nspace, e.what() = DB::Exception",
         "0 243 Code: 243, DB::Exception: Not enough space"},
        {500, "1\t2\nCode: 252. DB::Exception: Too many parts. (TOO_MANY_PARTS)",
         "0 252 Code: 252. DB::Exception: Too many parts. (TOO_MANY_PARTS)"},
        {401, "Code: 193, e.displayText() = DB::Exception: Wrong password",
         "1 193 Code: 193, DB::Exception: Wrong password"},
        {500, "Code: 241. DB::Exception: größer\n. Stack trace:\n\n0. main",
         "0 241 Code: 241. DB::Exception: größer"},
        {500,
         "Code: 47, e.displayText() = DB::Exception: no text in position(text, 'Code: 241'), Stack trace:",
         "1 47 Code: 47, DB::Exception: no text in position(text, 'Code: 241')"},
        {500, "Poco::Exception. Code: 1000, e.code() = 0, Cannot write file: /x",
         "0 1000 Code: 1000, e.code() = 0, Cannot write file: /x"},
        {503, "busy", "0 0 status 503: busy"},
        {403, "", "1 0 status 403"},
        {302, R"({"data":[[1]]})", R"(1 0 status 302: {"data":[[1]]})"},
        {200, "", "1 0 the server answers as no engine does: status 200"},
        {200, "<html>", "1 0 the server answers as no engine does: status 200: <html>"},
        {200, R"({"data":[[1],)", R"(1 0 the server answers as no engine does: status 200: {"data":[[1],)"},
        {200, R"({"data":[1]})", R"(1 0 the server answers as no engine does: status 200: {"data":[1]})"},
        {200, R"({"data":{"a":[1]}})",
         R"(1 0 the server answers as no engine does: status 200: {"data":{"a":[1]}})"},
        {200, R"({"data":[[1,"a\u0000\n"]]})", "none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.error, ErrorFor(c.status, c.body));
    for (const int status : {408, 429, 502, 504})
        EXPECT_EQ("0 0 status " + std::to_string(status) + ": " + std::string(500, 'x'),
                  ErrorFor(status, std::string(501, 'x')));

    for (const auto& [reason, expected] : {std::pair{HttpError::Reason::Unreachable, "0 0 no connection"},
                                           {HttpError::Reason::Untrusted, "1 0 no connection"},
                                           {HttpError::Reason::TooLong, "3 0 no connection"},
                                           {HttpError::Reason::Cancelled, "2 0 no connection"}})
    {
        client->error = reason;
        EXPECT_EQ(expected, ErrorFor(200, ""));
    }
}

TEST_F(EngineTest, QueriesTravelEscapedAndAnswersComeAsTexts)
{
    client->answer.body = R"({"meta":[],"data":[["18446744073709551615",-1,"\u00e4\u0000"]],"rows":1})";
    EXPECT_EQ((Rows{{"18446744073709551615", "-1", std::string("ä\0", 3)}}), engine->Select("SELECT 'a&b'"));
    EXPECT_EQ("/?data%26base=d%26b&wait_end_of_query=1&query=SELECT%20%27a%26b%27%0AFORMAT%20JSONCompact",
              asked.target);
    EXPECT_EQ("", *asked.body);

    const std::string longQuery = "SELECT '" + std::string(3000, ',') + "'"; // three times as long there
    engine->Select(longQuery);
    EXPECT_EQ("/?data%26base=d%26b&wait_end_of_query=1&query=", asked.target);
    EXPECT_EQ(longQuery + "\nFORMAT JSONCompact", *asked.body);

    client->answer.body = "a page";
    EXPECT_THROW(engine->Insert("t", "a, b", std::make_shared<std::string>("rows")), EngineError);
    client->answer.body = "";
    engine->Insert("d.`t", "a, b", std::make_shared<std::string>("rows"));
    EXPECT_EQ("rows", *asked.body);
    EXPECT_EQ("/?data%26base=d%26b&insert_distributed_sync=1&query=" +
                  EscapedForUrl("INSERT INTO `d`.`\\`t` (a, b) FORMAT RowBinary"),
              asked.target);
}

TEST(SqlText, NoByteEndsAValueOrAName)
{
    EXPECT_EQ(R"('it\'s \\\' \x00\x0a\x1f`')", SqlValue(std::string("it's \\' \0\n\x1f`", 12)));
    EXPECT_EQ("'\xff\xc3'", SqlValue("\xff\xc3"));
    EXPECT_EQ(R"(`a\`; DROP TABLE x\\'`)", SqlName("a`; DROP TABLE x\\'"));
    EXPECT_EQ("`a`.`b.c`", SqlTable("a.b.c"));
}

TEST(EngineUrl, SaysWhereAndWhat)
{
    ::setenv("QM_ENGINE_USER", "env", 1);
    ::setenv("QM_ENGINE_PASSWORD", "secret", 1);
    const struct
    {
        const char* text;
        const char* parts; // "shown|user|table|session|machine|settings", or the error
    } cases[] = {
        {"http://h", "http://h:8123|env||||"},
        {"https://u%40x@h:1/d.t?session=a%20b&machine=m&x=1%26", "https://h:1|u@x|d.t|a b|m|x=1&"},
        {"clickhouse://[::1]:9/t", "http://[::1]:9|env|t|||"},
        {"https://h/?&database=d&#part", "https://h:8443|env||||database=d"},
        {"http://a@b@h/?session=%39%6F%fa", "http://h:8123|a@b||9o\xfa||"},
        {"ftp://h", "address: is not one of an engine, such as http://host:8123"},
        {"http://", "http://: names no host, as http://host:8123"},
        {"http://h:0", "http://h:0: names no host, as http://host:8123"},
        {"http://h:1x", "http://h:1x: names no host, as http://host:8123"},
        {"http://h:65536", "http://h:65536: names no host, as http://host:8123"},
        {"http://[::1/", "http://[::1/: names no host, as http://host:8123"},
        {"http://[::1]x9", "http://[::1]x9: names no host, as http://host:8123"},
        {"http://a b", "http://a b: names no host, as http://host:8123"},
        {"http://a%20b", "http://a%20b: names no host, as http://host:8123"},
        {"http://a\\b", "http://a\\b: names no host, as http://host:8123"},
        {"http://u:hidden@h/", "http://h/: a password belongs into QM_ENGINE_PASSWORD"},
        {"http://u:hid@den@h/", "http://h/: a password belongs into QM_ENGINE_PASSWORD"},
        {"http://u:hid/den@h", "http://h: names no host, as http://host:8123"},
        {"http://u@h/?x=1&password=hidden",
         "http://h/: user and password are taken from QM_ENGINE_USER and QM_ENGINE_PASSWORD only"},
        {"http://h/?user=x",
         "http://h/: user and password are taken from QM_ENGINE_USER and QM_ENGINE_PASSWORD only"},
        {"http://h/?session=%2", "http://h/: has a % that is no %XX"},
        {"http://h/?session=%G0", "http://h/: has a % that is no %XX"},
        {"http://u%@h/", "http://h/: has a % that is no %XX"},
        {"http://h/t%", "http://h/t%: has a % that is no %XX"},
    };
    for (const auto& c : cases)
    {
        std::string parts;
        try
        {
            const EngineUrl url = ParseEngineUrl(c.text);
            parts =
                url.Shown() + '|' + url.user + '|' + url.table + '|' + url.session + '|' + url.machine + '|';
            for (const auto& [name, value] : url.settings)
                parts += name + '=' + value;
            EXPECT_EQ("secret", url.password);
        }
        catch (const commandline::UsageError& error)
        {
            parts = error.what();
        }
        EXPECT_EQ(c.parts, parts);
    }
    ::unsetenv("QM_ENGINE_USER");
    ::unsetenv("QM_ENGINE_PASSWORD");
    EXPECT_EQ("azAZ09-_.~%2F%3A%40%5B%60%7B%2B", EscapedForUrl("azAZ09-_.~/:@[`{+"));
}

TEST(RowBatch, PutsTheColumnsInTheirOrder)
{
    const std::string text(128, 'y'); // the shortest whose length takes two bytes
    TableRow row = {0x01020304, "Main", -2, 5, 6, true, 7, 8, text};
    RowBatch batch;
    batch.Begin("old", "one");
    batch.Add(row);
    const std::shared_ptr<const std::string> old = batch.Bytes();
    const std::string oldBytes = *old;
    batch.Begin("pc", "S");
    batch.Add(row);
    using namespace std::string_literals;
    EXPECT_EQ(
        "\2pc\1S\4\3\2\1\4Main\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\5\6\0\0\0\1\7\0\0\0\10\0\0\0\x80\0\0\0\x80\1"s +
            text,
        *batch.Bytes());
    EXPECT_EQ(1u, batch.RowCount());
    EXPECT_EQ(oldBytes, *old) << "the system may still send them";
    EXPECT_EQ(kMostText - 1, TableText(std::string(kMostText - 1, 'x') + "\xC3\xA4").size());

    const std::string sql = CreateTableSql("d.t");
    EXPECT_TRUE(sql.starts_with("CREATE TABLE IF NOT EXISTS `d`.`t`\n(")) << sql;
    EXPECT_TRUE(sql.ends_with("\nORDER BY (machine, session, number, log)")) << sql;
}

} // namespace

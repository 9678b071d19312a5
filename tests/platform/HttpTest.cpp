#include "drive/device/ScriptedDevice.h"
#include "platform/ReachabilityMonitor.h"
#include "support/Testing.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace pelorin {
namespace {

/// A bare socket server, which can misbehave in ways that no HTTP library would.
struct HttpTest : testing::Test {
    HttpTest()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket *socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                const QByteArray bytes = socket->peek(socket->bytesAvailable());
                if (bytes.startsWith("POST") && !bytes.endsWith("report"))
                    return;
                requests.append(socket->readAll());
                behave(*socket);
            });
        });
    }

    void answerWith(const QByteArray &head, const QByteArray &body = "ok")
    {
        behave = [=](QTcpSocket &socket) {
            socket.write("HTTP/1.1 " + head + "\r\nContent-Length: " + QByteArray::number(body.size())
                         + "\r\n\r\n" + body);
        };
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()); }

    HttpHandlers handlers()
    {
        return {[this](const QByteArray &body) { outcome += body; },
                [this](int status) { outcome += "failed " + QByteArray::number(status); }};
    }

    QByteArray exchange(HttpRequest request = {})
    {
        outcome.clear();
        request.address = address();
        device.http.send(request, &server, handlers());
        device.settle();
        return outcome;
    }

    drive::ScriptedDevice device;
    QByteArrayList requests;
    QByteArray outcome;
    std::function<void(QTcpSocket &)> behave;
    QTcpServer server;
};

TEST_F(HttpTest, PostIsNotSentAgainWhenTheServerHangsUp)
{
    answerWith("200 OK");
    EXPECT_EQ(exchange({.body = "report"}), "ok");

    behave = [](QTcpSocket &socket) { socket.close(); };
    for (int connection = 0; connection < 2; ++connection) {
        requests.clear();
        EXPECT_EQ(exchange({.body = "report"}), "failed 0");
        EXPECT_EQ(requests.size(), 1);
    }
}

TEST_F(HttpTest, ErrorStatusAndOversizedAnswerAreFailures)
{
    answerWith("503 Unavailable");
    EXPECT_EQ(exchange(), "failed 503");
    answerWith("200 OK", QByteArray(HttpClient::answerLimit + 1, 'x'));
    EXPECT_EQ(exchange().left(20), "failed 200");
}

TEST_F(HttpTest, SilentServerTimesOutOnTheClock)
{
    behave = [](QTcpSocket &) {};
    device.setPatience(50ms);
    exchange();
    device.wait(HttpClient::timeOut - 1ms);
    EXPECT_EQ(outcome, "");
    device.wait(1ms);
    EXPECT_EQ(outcome, "failed 0");
}

TEST_F(HttpTest, CookiesFollowTheRequestThenTheDefault)
{
    answerWith("200 OK\r\nSet-Cookie: session=1");
    const auto carriesCookie = [this](std::optional<bool> cookies) {
        exchange({.cookies = cookies});
        return requests.last().contains("session=1");
    };
    device.http.setCookiesByDefault(false);
    exchange();
    EXPECT_FALSE(carriesCookie(true));
    EXPECT_TRUE(carriesCookie(true));
    EXPECT_FALSE(carriesCookie({}));
    device.http.setCookiesByDefault(true);
    EXPECT_TRUE(carriesCookie({}));
    EXPECT_FALSE(carriesCookie(false));
}

TEST_F(HttpTest, HeadersAreNotRedirectedToAnotherOrigin)
{
    answerWith("307 Moved\r\nLocation: http://localhost:" + QByteArray::number(server.serverPort()));
    EXPECT_TRUE(exchange({.headers = {{"Vessel-Image", "secret"}}}).startsWith("failed"));
    EXPECT_EQ(requests.size(), 1);
}

TEST_F(HttpTest, LoaderHearsOnlyItsNewestRequestAndOnlyWebAddresses)
{
    answerWith("200 OK");
    HttpLoader loader(device.http);
    EXPECT_FALSE(loader.load({.address = "file:///etc/hostname"}, handlers()));
    loader.load({.address = address()}, handlers());
    loader.load({.address = address()}, handlers());
    device.settle();
    EXPECT_EQ(outcome, "ok");
}

TEST_F(HttpTest, AnAddressIsReachableWhenItsServerAnswersWithoutAFaultOfItsOwn)
{
    ReachabilityMonitor monitor(device.clock, device.http);
    const auto reportsFor = [&](const QString &target) {
        QList<bool> reports;
        monitor.check(target, [&](bool available) { reports.append(available); });
        EXPECT_TRUE(reports.isEmpty());
        device.settle();
        return reports;
    };
    for (const auto &[head, available] : {std::pair("200 OK", true), {"403 No", true}, {"503 Down", false}}) {
        answerWith(head);
        EXPECT_EQ(reportsFor(address()), QList{available}) << head;
    }
    behave = [](QTcpSocket &socket) { socket.close(); };
    EXPECT_EQ(reportsFor(address()), QList{false});
    EXPECT_EQ(reportsFor("no address"), QList{false});
}

} // namespace
} // namespace pelorin

/*
 * Sends requests to small local servers and checks what the client reports and what really went
 * over the wire. Each test sets behave, which answers a request once it has been recorded in
 * requests; it must be set before the first request, as calling an empty std::function throws.
 * exchange() sends one request, lets the device settle and returns the outcome: the body, or
 * "failed" and the status. Time-outs pass in virtual time, while the bytes travel through real
 * sockets.
 */
#include "drive/device/ScriptedDevice.h"
#include "platform/ReachabilityMonitor.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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
                // A POST may arrive in pieces, so its bytes are only peeked at until the end of
                // the body is there. That end is known by the word "report", with which every body
                // posted in these tests has to finish.
                if (bytes.startsWith("POST") && !bytes.endsWith("report"))
                    return;
                requests.append(socket->readAll());
                behave(*socket);
            });
        });
    }

    void answerWith(const QByteArray &head, const QByteArray &body = "ok")
    {
        // Captures by copy, because the answer is written long after the arguments are gone. The
        // head may carry more header lines after the status, as in "200 OK\r\nSet-Cookie:
        // session=1".
        behave = [=](QTcpSocket &socket) {
            socket.write("HTTP/1.1 " + head + "\r\nContent-Length: " + QByteArray::number(body.size())
                         + "\r\n\r\n" + body);
        };
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()); }

    HttpHandlers handlers()
    {
        // Outcomes are appended, so a request that was answered twice would show as "okok" or
        // "okfailed 0".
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
    // Declared last and so destroyed first, while the members that its handlers use still exist.
    QTcpServer server;
};

TEST_F(HttpTest, PostIsNotSentAgainWhenTheServerHangsUp)
{
    answerWith("200 OK");
    EXPECT_EQ(exchange({.body = "report"}), "ok");

    behave = [](QTcpSocket &socket) { socket.close(); };
    // The first round may use the connection kept from the answered post, where HTTP libraries
    // tend to repeat a request by themselves; the second needs a new one. Either way the report
    // must arrive once, and the status 0 says that no answer came.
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
    // The status is reported as it came, though the answer is refused. Cutting the text keeps a
    // huge body out of the message if the test fails.
    EXPECT_EQ(exchange().left(20), "failed 200");
}

TEST_F(HttpTest, ARequestMayAskForALowerLimitButNotAHigherOne)
{
    answerWith("200 OK", QByteArray(1000, 'x'));
    EXPECT_EQ(exchange({.answerLimit = 1000}), QByteArray(1000, 'x'));
    // A body of exactly the limit passes, and one byte more fails.
    EXPECT_EQ(exchange({.answerLimit = 999}).left(20), "failed 200");
    // Only the head is sent, so the refusal must come from the announced length.
    behave = [](QTcpSocket &socket) { socket.write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n"); };
    EXPECT_EQ(exchange({.answerLimit = 999}), "failed 200");
    answerWith("200 OK", QByteArray(HttpClient::answerLimit + 1, 'x'));
    // Of the two limits the lower one holds: twice the client's own limit still does not admit one
    // byte above it.
    EXPECT_EQ(exchange({.answerLimit = 2 * HttpClient::answerLimit}).left(20), "failed 200");
}

TEST_F(HttpTest, AnAnswerThatSaysItIsPastTheLimitIsRefusedBeforeItsBody)
{
    behave = [](QTcpSocket &socket) {
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(HttpClient::answerLimit + 1)
                     + "\r\n\r\n");
    };
    // No body ever comes, so a client that waited for it would leave the outcome empty.
    EXPECT_EQ(exchange(), "failed 200");
}

TEST_F(HttpTest, TheLimitHoldsForTheDecodedBytesOfACompressedAnswer)
{
    // The zlib stream of the "deflate" coding, without the length that Qt puts before it.
    const auto deflated = [](qint64 size) { return qCompress(QByteArray(size, 'a')).mid(4); };
    // The announced length is that of the few compressed bytes, far below the limit, so the excess
    // can only be noticed while decoding.
    answerWith("200 OK\r\nContent-Encoding: deflate", deflated(HttpClient::answerLimit));
    // Compared within EXPECT_TRUE, which does not print both bodies when they differ.
    EXPECT_TRUE(exchange() == QByteArray(HttpClient::answerLimit, 'a'));
    answerWith("200 OK\r\nContent-Encoding: deflate", deflated(HttpClient::answerLimit + 1));
    EXPECT_EQ(exchange(), "failed 200");
}

TEST_F(HttpTest, SilentServerTimesOutOnTheClock)
{
    behave = [](QTcpSocket &) {};
    device.setPatience(50ms);
    exchange();
    // One millisecond short of the time-out nothing may be reported yet; the next one brings the
    // failure.
    device.wait(HttpClient::timeOut - 1ms);
    EXPECT_EQ(outcome, "");
    device.wait(1ms);
    EXPECT_EQ(outcome, "failed 0");
}

TEST_F(HttpTest, ATrickledAnswerEndsAtItsDeadline)
{
    QPointer<QTcpSocket> peer;
    behave = [&peer](QTcpSocket &socket) {
        // The length is far more than the trickle delivers, so the answer never completes by
        // itself.
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
        peer = &socket;
    };
    device.setPatience(50ms);
    exchange();
    // A byte every virtual second keeps the answer far inside each time-out, but not past its deadline.
    const auto trickle = [&](Millis time) {
        for (Millis passed{}; passed < time; passed += 1s) {
            ASSERT_TRUE(peer);
            peer->write("x");
            peer->flush();
            QElapsedTimer spell;
            spell.start();
            // Virtual time does not move bytes through a socket. These 10 ms of real time let the
            // byte reach the client before the next virtual second passes.
            while (spell.elapsed() < 10)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            device.wait(1s);
        }
    };
    trickle(HttpClient::answerDeadline - 1s);
    EXPECT_EQ(outcome, "");
    trickle(1s);
    // The head had arrived before the deadline, so the failure carries its status and not 0.
    EXPECT_EQ(outcome, "failed 200");
}

TEST_F(HttpTest, CookiesFollowTheRequestThenTheDefault)
{
    answerWith("200 OK\r\nSet-Cookie: session=1");
    const auto carriesCookie = [this](std::optional<bool> cookies) {
        exchange({.cookies = cookies});
        return requests.last().contains("session=1");
    };
    device.http.setCookiesByDefault(false);
    // With cookies off, the one in this answer must not be kept.
    exchange();
    // The first request that allows cookies has none to send yet, but its answer leaves one for
    // the next. After that the default decides where the request says nothing, and the request's
    // own word wins over the default.
    EXPECT_FALSE(carriesCookie(true));
    EXPECT_TRUE(carriesCookie(true));
    EXPECT_FALSE(carriesCookie({}));
    device.http.setCookiesByDefault(true);
    EXPECT_TRUE(carriesCookie({}));
    EXPECT_FALSE(carriesCookie(false));
}

/// Listens where a hostile answer may send the client, and notes whatever arrives.
struct Elsewhere {
    explicit Elsewhere(const QHostAddress &address)
    {
        server.listen(address);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket *socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                arrived += socket->readAll();
                // A proper answer, so that a client which did follow would report "stray" instead
                // of the failure.
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nstray");
            });
        });
    }

    QByteArray origin() const
    {
        return "http://" + server.serverAddress().toString().toLatin1() + ':'
               + QByteArray::number(server.serverPort());
    }

    QTcpServer server;
    QByteArray arrived;
};

TEST_F(HttpTest, NothingOfTheAppIsRedirectedToAnotherOrigin)
{
    Elsewhere otherHost(QHostAddress("127.0.0.2"));
    Elsewhere otherPort(QHostAddress::LocalHost);
    const QByteArray port = QByteArray::number(server.serverPort());
    answerWith("200 OK\r\nSet-Cookie: session=secret");
    device.http.setCookiesByDefault(true);
    // Fetches a cookie first, so that there is one that could leak.
    exchange();

    const QList<HttpRequest> requestsOfTheApp{
        {},
        {.headers = {{"Vessel-Image", "secret"}}},
        {.body = "secret report"},
    };
    for (const QByteArray status : {"302 Found", "307 Temporary Redirect"}) {
        // Another host, another port, another scheme and another name for the same host each make
        // another origin. The last two lead back to this server, where only the recorded requests
        // can give them away.
        for (const QByteArray &target : {otherHost.origin(), otherPort.origin(), "https://127.0.0.1:" + port,
                                         "http://localhost:" + port}) {
            for (const HttpRequest &request : requestsOfTheApp) {
                requests.clear();
                answerWith(status + "\r\nLocation: " + target + "/moved");
                const QByteArray road = status + " to " + target;
                EXPECT_EQ(exchange(request), "failed " + status.left(3)) << road.constData();
                // A request that was redirected would ask for "/moved", and an attempt at TLS
                // would begin with neither method.
                for (const QByteArray &sent : std::as_const(requests))
                    EXPECT_TRUE(sent.startsWith("GET / ") || sent.startsWith("POST / ")) << road.constData();
            }
        }
    }
    EXPECT_EQ(otherHost.arrived, "");
    EXPECT_EQ(otherPort.arrived, "");
}

TEST_F(HttpTest, ARedirectWithinTheOriginIsFollowedWithWhatTheRequestCarries)
{
    answerWith("200 OK\r\nSet-Cookie: session=1");
    device.http.setCookiesByDefault(true);
    exchange();
    requests.clear();
    behave = [this](QTcpSocket &socket) {
        // The request is recorded before behave runs, so the last entry is the one being answered.
        const bool moved = requests.last().startsWith("GET /moved ");
        const QByteArray head = moved ? "200 OK" : "302 Found\r\nLocation: /moved";
        socket.write("HTTP/1.1 " + head + "\r\nContent-Length: 2\r\n\r\nok");
    };
    EXPECT_EQ(exchange({.headers = {{"Vessel-Image", "print"}}}), "ok");
    ASSERT_GE(requests.size(), 2);
    EXPECT_TRUE(requests.last().startsWith("GET /moved "));
    EXPECT_TRUE(requests.last().contains("Vessel-Image: print"));
    EXPECT_TRUE(requests.last().contains("session=1"));

    // A body is sent once.
    requests.clear();
    // The status 307 asks for the same method and body again. Since a body is not repeated, the
    // redirect itself becomes the failure, even within the origin.
    answerWith("307 Temporary Redirect\r\nLocation: /moved");
    EXPECT_EQ(exchange({.body = "report"}), "failed 307");
    EXPECT_EQ(requests.size(), 1);
}

TEST_F(HttpTest, ARedirectLoopEnds)
{
    answerWith("302 Found\r\nLocation: /again");
    EXPECT_EQ(exchange(), "failed 302");
    // The request and the three redirects followed, each sent once, however soon the server answers.
    EXPECT_EQ(requests.size(), 4);
}

TEST_F(HttpTest, LoaderHearsOnlyItsNewestRequestAndOnlyWebAddresses)
{
    answerWith("200 OK");
    HttpLoader loader(device.http);
    // A refused address is told by the return value alone; a call to the failure handler would
    // show in the outcome below.
    EXPECT_FALSE(loader.load({.address = "file:///etc/hostname"}, handlers()));
    loader.load({.address = address()}, handlers());
    // The second load silences the first, so the outcome is "ok" and not "okok".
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
        // The report never comes from within check(), not even for a text that is no address.
        EXPECT_TRUE(reports.isEmpty());
        device.settle();
        return reports;
    };
    // A 403 still proves that a server is there, whereas a 503 is a fault of the server itself.
    // Comparing whole lists also checks that each target is reported exactly once.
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

#pragma once

#include "platform/Http.h"
#include "reporting/search/SearchObject.h"

#include <QJsonValue>

namespace qx {
struct Globals;
}

namespace pelorin {

class KnownPositions;
class StatusIndicator;
class WebHost;

enum class SearchScope { None, InRange, AllShips };

/// As the service and the analytics know it; empty for none.
QString codeOf(SearchScope scope);

/// What the vessel search and the global search share: how a request goes out, how a failure shows, and
/// the list in which the finds wait for whoever shows them.
class SearchChannel : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        WebHost &host;
        const qx::Globals &global;
        const KnownPositions &positions;
        StatusIndicator &indicator;
    };

    struct Query {
        QString term;
        /// On the web host.
        QString path;
        /// Follows the term; already encoded.
        QString parameters;
        /// The most bytes that the answer may hold; without a value, as many as any answer.
        std::optional<qint64> answerLimit;
    };

    /// Gets null for an answer that is empty or unreadable. `searchObjectList` has just been emptied.
    using AnswerHandler = std::function<void(const QJsonValue &answer)>;

    /// A type-ahead does not search for a shorter text.
    static constexpr int shortestTerm = 3;

    explicit SearchChannel(const Needs &needs);

    /// Sends the query in place of the one that \a loader is running. Says false, and sends nothing, for an
    /// empty term and for one that is meant for the debug console alone.
    bool send(HttpLoader &loader, const Query &query, AnswerHandler answered);
    void loaderIOErrorHandlerSearch();

    /// From where the finds' distances and directions are measured.
    gravlo::Location referencePosition() const;

    /// The finds of the last answer.
    SearchObjects searchObjectList;
    /// The main search's scope.
    SearchScope searchfilter = SearchScope::None;

signals:
    /// Comes before anything else is done with a term. A listener may switch the web host.
    void termEntered(const QString &term);

private:
    QJsonValue receive(const QByteArray &body);

    Needs use_;
};

} // namespace pelorin

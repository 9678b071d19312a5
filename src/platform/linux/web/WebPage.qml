import QtQuick
import QtWebChannel
import QtWebEngine

// One web page. The forwarder and its channel live in a script world that the page cannot see.
WebEngineView {
    id: page

    signal loaded
    signal failed(string reason)
    signal messageReceived(string data, string origin)

    backgroundColor: "transparent"
    webChannelWorld: WebEngineScript.ApplicationWorld
    webChannel: WebChannel {
        registeredObjects: QtObject {
            WebChannel.id: "app"

            function receive(data: string, origin: string) {
                page.messageReceived(data, origin)
            }
        }
    }

    // The collection cannot be bound.
    Component.onCompleted: {
        userScripts.collection = ["qrc:/qtwebchannel/qwebchannel.js", "qrc:/web/forwarder.js"].map(source => ({
            name: source,
            sourceUrl: Qt.url(source),
            injectionPoint: WebEngineScript.DocumentCreation,
            worldId: WebEngineScript.ApplicationWorld
        }))
    }
    onContextMenuRequested: request => request.accepted = true
    onRenderProcessTerminated: failed("the page has crashed")
    onLoadingChanged: load => {
        if (load.status === WebEngineView.LoadSucceededStatus)
            loaded()
        else if (load.status === WebEngineView.LoadFailedStatus)
            failed(load.errorString)
    }
}

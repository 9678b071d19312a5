// Hands each message that is posted to the page on to the app.

let app;

addEventListener("message", ({isTrusted, data, origin}) => {
    // A script can make up an event with any origin; only the browser's own are trusted.
    if (!isTrusted)
        return;
    app ??= new Promise(resolve => new QWebChannel(qt.webChannelTransport, channel => resolve(channel.objects.app)));
    app.then(receiver => receiver.receive(typeof data === "string" ? data : "", origin));
});

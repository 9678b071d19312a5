#pragma once

namespace pelorin {

class Clock;
class FrameClock;
class HttpClient;
class Surface;

/// Everything that a device offers the app. Whoever fills it keeps the services alive for longer than
/// the app. Only app/ sees the whole; each component is handed the services that it needs.
struct Platform {
    Clock &clock;
    FrameClock &frames;
    HttpClient &http;
    Surface &surface;
};

} // namespace pelorin

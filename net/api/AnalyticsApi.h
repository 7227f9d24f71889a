#pragma once

#include "net/wire/WireRecord.h"

#include <string>

namespace Quillane::Player::DramaApp {

// A batch that can carry the pending analytics records (login and user status only).
class IAnalyticsCarrier {
public:
    virtual void CarryAnalytics(std::string payload) = 0;

protected:
    ~IAnalyticsCarrier() = default;
};

// A reply that lists the analytics records the server accepted.
class IAnalyticsAck {
public:
    virtual const List<String>& AcknowledgedIds() const = 0;

protected:
    ~IAnalyticsAck() = default;
};

// Sub-request 011002: the analytics records, as the queue's JSON text.
struct AnalyticsRequest {
    String json;

    static constexpr auto WireMembers() {
        return WireMap(WireId("011002"), WireKey("json", &AnalyticsRequest::json));
    }
};

// Base of the records that return accepted analytics ids; its key follows the derived
// record's own keys.
struct AnalyticsAckBase : IAnalyticsAck {
    List<String> acknowledgedIds;

    const List<String>& AcknowledgedIds() const override { return acknowledgedIds; }

    static constexpr auto WireMembers() {
        return WireMap(WireKey("011002", &AnalyticsAckBase::acknowledgedIds));
    }
};

}  // namespace Quillane::Player::DramaApp

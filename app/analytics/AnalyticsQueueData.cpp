/*
 * Describes the stored queue as a single list field whose elements are pointers to the abstract
 * base, so kinds can be mixed.
 */
#include "app/analytics/AnalyticsQueueData.h"

#include "resources/binary/RecordDeclaration.h"

namespace Quillane::Player::DramaApp {

const TypeInfo& AnalyticsQueueData::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<AnalyticsQueueData>("Quillane.Player.DramaApp.AnalyticsQueueData")
            .Field<&AnalyticsQueueData::records>("records")
            .Build();
    return type;
}

}  // namespace Quillane::Player::DramaApp

#pragma once

#include "engine/scene/Component.h"
#include "platform/social/IFBPluginBase.h"

namespace felt::FBPlugin {

// One Graph query. It is sent at the component's first frame, and the component removes itself once the
// handler has the reply. The address holds a token, so it never reaches the log.
class AsyncRequestString : public engine::Component {
public:
    AsyncRequestString(std::string url, HttpMethod method, TextPairs formData,
                       FBPluginDelegate<IGraphResult> handler);

    void OnFirstFrame() override { StartRoutine(Run()); }

private:
    engine::Routine Run();

    const std::string mUrl;
    const HttpMethod mMethod;
    const TextPairs mFormData;
    const FBPluginDelegate<IGraphResult> mHandler;
};

}  // namespace felt::FBPlugin

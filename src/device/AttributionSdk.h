#pragma once

/// Tells advertisers where an install came from: `Service<AttributionSdk>()`.
class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;

    virtual void Init() = 0;
    virtual void StopAllTracking() = 0;
    virtual void ResumeAllTracking() = 0;
};

/// Logs the calls as "Attribution.Init" and so on, and tracks nothing.
class LocalAttributionSdk final : public AttributionSdk {
public:
    void Init() override;
    void StopAllTracking() override;
    void ResumeAllTracking() override;
};

#pragma once

#include "economy/catalogue/GenericObject.h"

/// What happens when a service has been paid for. A service names its handler's type in `classToExcecute`; register
/// that type like any other. Each purchase makes one afresh. If it throws, the player gets their money back.
class OnTrade : public Object {
public:
    virtual void OnBuyService(const ServiceObject& service, const NStoreObject& store, const Amounts& costs,
                              const std::vector<NCurrency>& currencies) = 0;

    /// Null when no registered kind of `OnTrade` has that name.
    static std::unique_ptr<OnTrade> Create(std::string_view typeName);
};

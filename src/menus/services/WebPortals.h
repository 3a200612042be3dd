// The glue to the two game portals that may host a browser build. Without a hosting page it does nothing.
#pragma once

#include <string>
#include <string_view>

#include "foundation/KRVBase.h"
#include "gameplay/PlayRoles.h"

namespace twofold {

// Submits statistics once the page has answered.
class scrKongAPI final : public Behaviour {
public:
    static inline Handle<scrKongAPI> instance;
    static inline bool Connected = false;

    static void Submit(std::string_view statisticName, int value);

private:
    void OnStart() override;

    // The page sends "user id|user name".
    static void OnKongregateAPILoaded(std::string_view userInfo);
    static void OnKongregateUserInfo(std::string_view userInfo);
};

// Connects to the portal and asks for its medals. None is awarded.
class scrNewgroundsAPIManager final : public Behaviour {
public:
    static inline Handle<scrNewgroundsAPIManager> instance;
    // What happened so far, for a developer to read.
    static inline std::string output;

    static void StaticCheckMedals();
    static void CheckMedals();

private:
    void OnStart() override;
    Task<> Connect();
};

// Carries both across scene loads and answers for them to the play controller.
class WebPortals final : public Behaviour, public WebPortalRole {
public:
    // Does nothing when they exist already.
    static void Create();

    void Submit(std::string_view statistic, int value) override { scrKongAPI::Submit(statistic, value); }
    void CheckMedals() override { scrNewgroundsAPIManager::StaticCheckMedals(); }
};

}  // namespace twofold

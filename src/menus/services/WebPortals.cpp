/*
 * Connects a browser build to the two portals that may host it. WebPortals::Create builds two
 * scene objects that outlive scene loads: one for the statistics portal, whose page answers by
 * callback, and one for the medals portal, which is looked for after a short wait. Each side keeps
 * its progress in static members, so callers reach it through static methods or through the
 * WebPortals role that Create registers. Statistics are passed on only after the page's loaded
 * callback has set Connected.
 */
#include "menus/services/WebPortals.h"

#include "foundation/GCS.h"
#include "platform/scene/Stage.h"
#include "platform/services/HostingPage.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

namespace twofold {
namespace {

// Used as the scene object's name, as the listener's name and inside the page script. The three
// must agree for the page's answer to arrive.
constexpr std::string_view STATISTICS_OBJECT = "KongregateAPI";
constexpr std::string_view MEDALS_TAG = "NewgroundsAPI";
constexpr double SECONDS_BEFORE_CONNECTING = 1;

}  // namespace

void scrKongAPI::OnStart() {
    // A second copy removes itself before it can register its listeners again.
    if (instance) return object().Destroy();
    instance = this;
    object().name = STATISTICS_OBJECT;
    object().KeepAcrossLoads();

    HostingPage* page = HostingPage::current;
    if (!page) return;
    // Both listeners are in place before the script runs, so an answer that comes at once is not
    // lost.
    page->Listen(STATISTICS_OBJECT, "OnKongregateAPILoaded", OnKongregateAPILoaded);
    page->Listen(STATISTICS_OBJECT, "OnKongregateUserInfo", OnKongregateUserInfo);
    page->Evaluate(
        fmt::format("if (typeof(kongregateUnitySupport) != 'undefined') kongregateUnitySupport.initAPI('{}', "
                    "'OnKongregateAPILoaded');",
                    STATISTICS_OBJECT));
}

void scrKongAPI::OnKongregateAPILoaded(std::string_view userInfo) {
    Log::Info("Kong connected!");
    // Set before the user info is parsed, so statistics flow even when that text is malformed.
    Connected = true;
    OnKongregateUserInfo(userInfo);
}

void scrKongAPI::OnKongregateUserInfo(std::string_view userInfo) {
    const auto fields = Strings::Split(userInfo, '|');
    // "42|someone" gives id 42 and the name. A text with fewer than two fields or without a
    // numeric id is dropped silently.
    const std::optional<int> id = fields.size() >= 2 ? Strings::ParseInt(fields[0]) : std::nullopt;
    if (id) Log::Info("Kongregate User Info: {}, userId: {}", fields[1], *id);
}

void scrKongAPI::Submit(std::string_view statisticName, int value) {
    if (Connected && HostingPage::current)
        HostingPage::current->Call("kongregate.stats.submit", {statisticName, value});
}

void scrNewgroundsAPIManager::OnStart() {
    if (!GCS::lofiVersion) StartTask(Connect());
}

Task<> scrNewgroundsAPIManager::Connect() {
    co_await Seconds{SECONDS_BEFORE_CONNECTING};
    output = "\nlooking for API..";
    // The tagged object is normally the one this component sits on, since Create gives it the tag.
    if (!HostingPage::current || Stage::Get().FindAllTagged(MEDALS_TAG).empty()) co_return;

    // Set after both checks, so an empty handle means that the search has not succeeded.
    instance = this;
    output += "..found!";
    HostingPage::current->ConnectToPortal();
    HostingPage::current->RequestMedalList();
}

void scrNewgroundsAPIManager::StaticCheckMedals() {
    if (!GCS::lofiVersion) return;
    if (instance) CheckMedals();
    output += instance ? "\nWE ARE CHECKINNNNN" : "\nINSTANCE NOT FOUND";
}

void scrNewgroundsAPIManager::CheckMedals() {
    Log::Info("uncomment the following lines of code");
}

void WebPortals::Create() {
    // The role filled at the end doubles as the mark that everything exists, which makes repeated
    // calls harmless.
    if (Singletons::webPortal) return;
    SceneObject::Create(std::string(STATISTICS_OBJECT)).Add<scrKongAPI>();

    SceneObject& object = SceneObject::Create("WebPortals");
    object.tag = MEDALS_TAG;
    object.KeepAcrossLoads();
    object.Add<scrNewgroundsAPIManager>();
    Singletons::webPortal.Fill(object.Add<WebPortals>());
}

}  // namespace twofold

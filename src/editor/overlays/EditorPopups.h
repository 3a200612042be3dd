// The editor's one popup window, whose content depends on a type. scenes/editor/Popups.h shows how to add a content.
#pragma once

#include <functional>
#include <map>

#include "foundation/KRVBase.h"
#include "platform/tween/Tween.h"

namespace twofold {

class PropertyHelp;

namespace ui {
class Group;
class Image;
}  // namespace ui

enum class PopupType {
    SaveBeforeSongImport,
    SaveBeforeImageImport,
    SaveBeforeVideoImport,
    SaveBeforeLevelExport,
    ExportLevel,
    MissingExportParams,
    OpenURL,
    CopyrightWarning,
    OggEncode,
    ConversionSuccesful,
    ConversionError,
};

class EditorPopups final : public KRVBase {
public:
    // `container` is a child of the window. `prepare` runs whenever it is about to be shown.
    void AddContent(PopupType type, SceneObject& container, std::function<void()> prepare);

    void SetPreparation(PopupType type, std::function<void()> prepare) {
        contents_.at(type).prepare = std::move(prepare);
    }

    // Ignored while the window slides. When hiding, the type only chooses how far it slides.
    void ShowPopup(bool show, PopupType popupType, bool skipAnim);
    // Slides away whichever content is shown.
    void Hide() { ShowPopup(false, shownType_, false); }
    void HidePropertyHelp() const;

    bool showingPopup() const { return showingPopup_; }
    bool popupIsAnimating() const { return slide_.active(); }

    // Set by the scene. The window is a child of the backdrop.
    Handle<ui::Image> popupPanel;
    Handle<ui::Group> popupWindow;
    Handle<PropertyHelp> propertyHelp;

private:
    struct Content {
        Handle<SceneObject> container;
        std::function<void()> prepare;
    };

    void ShowContent(PopupType type);
    void Slide(float hiddenY);
    void Settle();

    std::map<PopupType, Content> contents_;
    PopupType shownType_{};
    bool showingPopup_ = false;
    Tween slide_;
};

}  // namespace twofold

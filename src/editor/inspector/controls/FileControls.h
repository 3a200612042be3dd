// The controls that deal in files.
#pragma once

#include "editor/inspector/controls/PropertyControl.h"

namespace twofold::ui {
class Button;
}

namespace twofold::KORVAN {

// A song, a picture or a video. A click chooses the file, and a right click removes it.
class PropertyControl_File final : public PropertyControl {
public:
    void Show(const PropertyValue& value) override;

private:
    enum class Medium { Song, Image, Video };

    void Build() override;
    void Refresh(const LevelEvent& evnt) const override;

    Medium medium() const;
    void BrowseFile();
    Task<> ChooseFile();
    Task<std::optional<std::string>> ShowSelector() const;
    void AskToSaveFirst() const;

    Handle<ui::Button> button_;
};

// A button that stands for no value.
class PropertyControl_Export final : public PropertyControl {
public:
    void Show(const PropertyValue&) override {}

private:
    void Build() override;
};

}  // namespace twofold::KORVAN

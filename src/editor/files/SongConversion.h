// Converts the song that the editor's files name to Ogg Vorbis, beside the level, and shows how far it has come.
#pragma once

#include "foundation/KRVBase.h"

namespace twofold {

namespace ui {
class Button;
class Panel;
class Text;
}  // namespace ui

class SongConversion final : public KRVBase {
public:
    // Makes the popup an offer again.
    void Offer() const;
    Task<> ConvertSongToOggCo();

    // The filled part of the bar; its parent is the whole.
    Handle<ui::Panel> oggConversionBar;
    Handle<ui::Text> oggConversionBarText;
    Handle<ui::Button> popupOggConvert;
    Handle<ui::Button> popupOggCancel;

private:
    void ShowBusy(bool busy) const;
    void oggConCallback(float percent) const;
    Task<bool> Convert(std::filesystem::path source, std::filesystem::path result) const;
};

}  // namespace twofold

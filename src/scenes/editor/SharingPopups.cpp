// The popups through which levels and songs come and go: export, conversion and opening from an address.
#include "editor/files/LevelDownload.h"
#include "editor/files/LevelExport.h"
#include "editor/files/LevelPackage.h"
#include "editor/files/SongConversion.h"
#include "editor/files/WorkshopThumbnailMaker.h"
#include "editor/scnEditor.h"
#include "foundation/strings/JXString.h"
#include "levels/custom/media/scrExtImgHolder.h"
#include "menus/portals/PortalCompanions.h"
#include "platform/render/Art.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/editor/Popups.h"
#include "scenes/parts/Portal.h"

namespace twofold {
namespace {

using look::ButtonKind;

constexpr int THUMBNAIL_LAYER = 12;
constexpr IVec2 THUMBNAIL_PIXELS{512, 512};
// In interface units; the picture is rendered at 512 pixels and shown smaller.
constexpr float SHOWN_THUMBNAIL_SIZE = 192;

// Builds a small stage of its own for the thumbnail: a portal, a glow behind it and a camera that
// draws into a texture. The stage starts inactive, so it has to be activated for a picture to be
// taken.
WorkshopThumbnailMaker& BuildThumbnailSet() {
    SceneObject& set = SceneObject::Create("ThumbnailSet");
    set.SetActive(false);
    set.layer = THUMBNAIL_LAYER;
    auto& maker = set.Add<WorkshopThumbnailMaker>();
    maker.portalQuad = BuildPortalQuad(set, 7.6f);
    maker.gradient = set.CreateChild("Gradient").Add<SpriteRenderer>(Art::Get("scenery/glow"));
    // Dividing by the sprite's size makes the glow 20 units wide and high whatever its picture: a
    // sprite of 5 units is scaled by 4.
    maker.gradient->transform().SetLocalScale(Vec2(20) / maker.gradient->sprite().size());

    Camera& camera = set.CreateChild("Camera").Add<Camera>();
    // Switched off so that it does not draw with the scene's other cameras.
    camera.SetEnabled(false);
    camera.transform().SetPosition(Vec3(0, 0, -10));
    camera.backgroundColor = Color::Rgb(0x0B1026);
    // A mask with the single bit 12 set, so the camera sees this layer and nothing else of the
    // level.
    camera.cullingMask = 1u << THUMBNAIL_LAYER;
    camera.targetTexture = RenderTexture::Create(THUMBNAIL_PIXELS);
    maker.cam = camera;
    return maker;
}

// The exporter lives on the editor's object, and so it outlasts this function and can be captured
// by reference in the handlers.
void BuildExport(scnEditor& editor) {
    auto& exporter = editor.object().Add<LevelExport>();
    exporter.thumbnailMaker = BuildThumbnailSet();

    PopupContent popup(editor, PopupType::ExportLevel, "editor.dialog.exportLevel");
    auto& picture = ui::Box::Create("Thumbnail", look::Row(popup.column, ui::At::Centre).object())
                        .SetSize(Vec2(SHOWN_THUMBNAIL_SIZE))
                        .Add<ui::Image>();
    popup.Message("editor.dialog.exportAbout");
    popup.CloseButton("editor.dialog.cancel");
    popup.Button("editor.dialog.exportNow", ButtonKind::Primary, [&exporter] { exporter.ExportLevel(); });
    // Set after the constructor because it needs `picture`, which can be made only once the column
    // exists. The thumbnail is made anew before each showing, so it follows changes to the level.
    popup.BeforeShowing(
        [&exporter, &picture] { picture.sprite = scrExtImgHolder::LoadNewSprite(exporter.MakeThumbnail()); });
}

void BuildMissingSettings(scnEditor& editor) {
    PopupContent popup(editor, PopupType::MissingExportParams, "editor.dialog.exportLevel");
    popup.Message("editor.dialog.missingParams");
    ui::Text& list = look::Label(popup.column, "");
    popup.CloseButton("editor.dialog.ok", ButtonKind::Primary);
    popup.BeforeShowing([&list] {
        // The label is reused, so without clearing it the lines of the previous showing would
        // remain.
        list.text.clear();
        for (const std::string_view key : LevelPackage::GetMissingExportParams(scnEditor::levelData())) {
            // One line for each missing setting: a key "artist" would show the text found under
            // "editor.artist".
            list.text += "- " + JXString::Get(fmt::format("editor.{}", key)) + "\n";
        }
    });
}

void BuildConversion(scnEditor& editor) {
    auto& conversion = editor.object().Add<SongConversion>();
    // The preparation can be given before the bar and buttons exist, since it captures the
    // conversion by reference and runs when the popup is about to be shown.
    PopupContent popup(editor, PopupType::OggEncode, "editor.dialog.conversion", [&conversion] { conversion.Offer(); });
    popup.Message("editor.dialog.conversionAbout");

    ui::Panel& track = look::Panel(popup.column, "ConversionBar");
    track.box().SetHeight(2 * look::GAP);
    // The fill lies inside the track and covers it entirely to begin with; the conversion keeps
    // the handle to adjust it.
    conversion.oggConversionBar = look::Panel(track, "Fill");
    conversion.oggConversionBar->box().Fill();
    conversion.oggConversionBar->color = conversion.oggConversionBar->borderColor = look::ACCENT;

    conversion.popupOggCancel = popup.CloseButton("editor.dialog.cancel");
    conversion.popupOggConvert = popup.Button("editor.dialog.convert", ButtonKind::Primary,
                                              [&conversion] { conversion.StartTask(conversion.ConvertSongToOggCo()); });
    // The progress text is the convert button's own label, so writing to it changes what the
    // button says.
    conversion.oggConversionBarText = look::LabelOf(*conversion.popupOggConvert);
}

// Cancelling goes through the download and not through CloseButton, so that a running download can
// be ended too. Neither handler hides the popup itself.
void BuildOpenFromAddress(scnEditor& editor) {
    auto& download = editor.object().Add<LevelDownload>();
    PopupContent popup(editor, PopupType::OpenURL, "editor.dialog.openURL");
    popup.Message("editor.dialog.openURLAbout");
    download.levelLinkInput = look::InputField(popup.column, JXString::Get("editor.dialog.address"));
    popup.Button("editor.dialog.cancel", ButtonKind::Normal, [&download] { download.CancelDownload(); });
    download.popupURLDownload =
        popup.Button("editor.dialog.download", ButtonKind::Primary, [&download] { download.StartLevelDownload(); });
}

}  // namespace

// Each builder also adds the component that does its work, so this should run once for an editor.
void BuildSharingPopups(scnEditor& editor) {
    BuildExport(editor);
    BuildMissingSettings(editor);
    BuildConversion(editor);
    BuildOpenFromAddress(editor);
}

}  // namespace twofold

#include "editor/ClassEditor.h"

#include "state/GameState.h"
#include "base/FileLimits.h"
#include "base/Ini.h"
#include "state/ClassFile.h"
#include "rules/EditorRows.h"
#include "state/FaceKeys.h"
#include "rules/FaceStepping.h"
#include "platform/pixels/Blit.h"
#include "platform/pixels/Draw.h"
#include "platform/screen/Screen.h"
#include "platform/screen/Font.h"
#include "view/FaceDraw.h"
#include "view/ViewContext.h"

#include <filesystem>

namespace pelto::editor {

using platform::rectAt;

namespace {

constexpr platform::Color kEditorBack = 0x000000;
constexpr platform::Color kLabelText = 0xEEEEEE;
// The status line: what went wrong in red, what went well in green.
constexpr platform::Color kStatusText = 0xFF6060;
constexpr platform::Color kDoneText = 0x80E080;
constexpr const char* kWindowFont = "ＭＳ 明朝";
constexpr int kWindowFontPixels = 16;  // 12 points
// How the face tools are reached, on the top bar between its title and 試算,
// in the colour of a menu word that cannot be pressed.
constexpr const char* kFaceToolsHint = "顔をダブルクリック：部品選び　顔リスト：生徒の顔へドラッグ";
constexpr const char* kHintFont = "ＭＳ ゴシック";
constexpr int kHintFontPixels = 12;
constexpr int kHintLeft = 150;
constexpr platform::Color kHintText = 0xA89880;
constexpr int kClassNameLength = 20;
constexpr int kMenuWidth = 55;
constexpr int kMenuHeight = 18;
constexpr int kResetConfirm = 0;
constexpr int kQuestionWidth = 240;
// The lines of the save question.
constexpr int kSaveAndClose = 0;
constexpr int kCloseWithoutSaving = 1;

platform::Font* windowFont() { return platform::FontLibrary::get(kWindowFont, kWindowFontPixels, false); }

}  // namespace

ClassEditor::ClassEditor(view::ViewContext& context)
    : Control(rectAt(0, 0, 800, 600)), context_(context), picker_(context.pictures), random_(context.pictures),
      estimate_(context.pictures, class_.Students),
      saveQuestion_(context, "変更を保存しますか", {"保存", "保存しない", "戻る"}, kQuestionWidth) {
    setVisible(false);
    for (std::size_t i = 0; i < panels_.size(); ++i) panels_[i] = std::make_unique<StudentPanel>(static_cast<int>(i), class_.Students[i], context.pictures.faces());
    layout();
    for (auto& panel : panels_) wirePanel(*panel);
    wirePicker();
}

ClassEditor::~ClassEditor() = default;

void ClassEditor::layout() {
    platform::fillRect(surface(), surface().bounds(), kEditorBack);
    addChild(topBar_);
    topBar_.setBounds(rectAt(0, 0, 800, 24));
    platform::copy(topBar_.surface(), 0, 0, context_.pictures["EditorTopBar"], rectAt(0, 0, 800, 24));
    if (platform::Font* font = platform::FontLibrary::get(kHintFont, kHintFontPixels, false)) {
        platform::drawText(topBar_.surface(), *font, kFaceToolsHint, kHintLeft, (24 - font->height()) / 2, kHintText);
    }
    // The window has no frame: the top bar moves it.
    topBar_.setDragsWindow(true);
    for (int i = 0; i < 4; ++i) {
        widgets::UcButton& button = menu_[static_cast<std::size_t>(i)];
        addChild(button);
        // The caption is part of the menu picture.
        button.SetButton({.picture = &context_.pictures["EditorMenu"],
                          .frame = platform::rectAt(110 + kMenuWidth * i, 0, kMenuWidth, kMenuHeight),
                          .place = platform::rectAt(width() - 220 + kMenuWidth * i, 0, kMenuWidth, kMenuHeight)});
    }
    // 試算 stands left of the menu; its caption is in the same picture.
    addChild(estimateButton_);
    estimateButton_.SetButton({.picture = &context_.pictures["EditorMenu"],
                               .frame = platform::rectAt(55, 0, kMenuWidth, kMenuHeight),
                               .place = platform::rectAt(width() - 275, 0, kMenuWidth, kMenuHeight)});
    estimateButton_.MakeTip("試算：先生がこのクラスを" + std::to_string(kEstimateGames) +
                            "回教えたらどうなるか（保存していない変更も）");
    estimateButton_.Click = [this] {
        if (estimate_.visible()) {
            estimate_.close();
            return;
        }
        endCellEdits();
        picker_.putAway();
        random_.putAway();
        estimate_.open();
    };
    menu_[0].Click = [this] {
        endCellEdits();
        random_.open();
    };
    menu_[1].Click = [this] {
        const widgets::UcButton& b = menu_[1];
        resetMenu_.popup(*this, b.bounds().left, b.bounds().bottom);
    };
    menu_[2].Click = [this] { save(); };
    menu_[3].Click = [this] { askToClose(); };
    saveQuestion_.Picked = [this](int index) {
        if ((index == kSaveAndClose && save()) || index == kCloseWithoutSaving) close();
    };
    resetMenu_.setItems({"保存した内容に戻す", "やめる"});
    resetMenu_.Picked = [this](int index) {
        if (index == kResetConfirm) reset();
    };

    addChild(className_);
    className_.setBounds(rectAt(84, 27, 200, 19));
    className_.setFont(windowFont());
    className_.setMaxLength(kClassNameLength);
    className_.Change = [this] { estimate_.classEdited(); };
    addChild(days_);
    days_.setFont(windowFont());
    days_.place(344, 27, 72);
    for (int d = 4; d <= 7; ++d) days_.AddItem(std::to_string(d) + "日", d);
    days_.Click = [this] { estimate_.classEdited(); };
    addChild(statusLabel_);
    statusLabel_.setBounds(rectAt(428, 27, 364, 19));
    drawStrip();

    for (auto& panel : panels_) addChild(*panel);
    addChild(picker_);
    addChild(random_);
    addChild(estimate_);
    estimate_.EditedClass = [this]() -> std::optional<base::IniFile> {
        if (classFile_.empty()) return std::nullopt;
        return editedClass();
    };
    random_.LikeFace = [this]() -> const state::FaceParts* {
        return currentStudent_ >= 0 ? &student(currentStudent_).Face : nullptr;
    };
}

// The labels of the class fields and the message between the top bar and
// the students.
void ClassEditor::drawStrip() {
    platform::Font* font = windowFont();
    platform::Surface& s = statusLabel_.surface();
    platform::fillRect(s, s.bounds(), kEditorBack);
    if (font == nullptr) return;
    platform::drawText(surface(), *font, "クラス名", 8, 28, kLabelText);
    platform::drawText(surface(), *font, "日数", 300, 28, kLabelText);
    platform::drawText(s, *font, status_, 2, 1, statusIsProblem_ ? kStatusText : kDoneText);
    statusLabel_.refresh();
}

void ClassEditor::showStatus(const std::string& text, bool problem) {
    status_ = text;
    statusIsProblem_ = problem;
    drawStrip();
}

state::Student& ClassEditor::student(int index) { return class_.Students[static_cast<std::size_t>(index)]; }

bool ClassEditor::open(const std::string& classFile) {
    state::ClassReading read = state::ReadClassFile(classFile, "");
    if (!read.result.ok) return false;
    class_ = std::move(read.data);
    classFile_ = classFile;
    setVisible(true);
    bringToFront();
    // Escape quits the game from the classroom only: here it drops a cell's
    // edit, puts a panel away or asks to close (escapePressed).
    context_.screen.setEscapeQuits(false);
    startEditing();
    return true;
}

// Every opening, and a reset, starts with no student selected and the face
// tools put away.
void ClassEditor::startEditing() {
    currentStudent_ = -1;
    picker_.putAway();
    random_.putAway();
    showStatus("");
    for (auto& panel : panels_) {
        panel->setPreviewBack(StudentPanel::kPreviewInitial);
        panel->setPanelBack(StudentPanel::kPanelBack);
    }
    InitFaceData(classFile_);
    asRead_.emplace(classFile_, base::kClassFileLimit);
    savedText_ = editedClass().text();
    estimate_.classEdited();  // 保存した内容に戻す under an open estimate
}

void ClassEditor::InitFaceData(const std::string& wkFile) {
    for (auto& panel : panels_) panel->InitRows(wkFile);
    className_.setText(class_.Class.ClassName);
    int chosen = -1;
    for (int i = 0; i < days_.ListCount(); ++i) {
        if (days_.ItemData(i) == class_.Class.Days) chosen = i;
    }
    days_.setListIndex(chosen);
}

void ClassEditor::close() {
    estimate_.close();
    picker_.setVisible(false);
    random_.setVisible(false);
    resetMenu_.close();
    saveQuestion_.close();
    setVisible(false);
    context_.screen.setEscapeQuits(true);
    if (Closed) Closed();
}

bool ClassEditor::writeEdits(base::IniFile& file) {
    for (auto& panel : panels_) panel->grid().writeRows(file);
    bool ok = file.set("DATA", "クラス", className_.text());
    // With a day count the list does not offer, the file keeps its own.
    if (int chosen = days_.ListIndex(); chosen >= 0) {
        ok = file.set("DATA", "日数", std::to_string(days_.ItemData(chosen))) && ok;
    }
    return ok;
}

base::IniFile ClassEditor::editedClass() {
    base::IniFile file = *asRead_;
    writeEdits(file);
    return file;
}

bool ClassEditor::save() {
    base::IniFile file(classFile_, base::kClassFileLimit);
    bool ok = writeEdits(file);
    ok = file.save() && ok;
    if (ok) {
        savedText_ = file.text();
        showStatus("「" + std::filesystem::path(classFile_).filename().string() + "」に保存しました。", false);
    } else {
        showStatus("保存できませんでした。編集した内容はそのまま残っています。");
    }
    return ok;
}

void ClassEditor::reset() {
    // A file that no longer reads leaves the edits, and the faces shown, as
    // they were.
    state::ClassReading again = state::ReadClassFile(classFile_, "");
    if (!again.result.ok) {
        showStatus("ファイルを読み直せませんでした。編集した内容はそのまま残っています。");
        return;
    }
    class_ = std::move(again.data);
    startEditing();
}

int ClassEditor::previewAt(int x, int y) {
    for (auto& panel : panels_) {
        // The preview as far as its panel shows it.
        platform::Control& p = panel->preview();
        platform::Rect shown = rectAt(p.screenX(), p.screenY(), p.width(), p.height());
        shown = shown.intersect(rectAt(panel->screenX(), panel->screenY(), panel->width(), panel->height()));
        if (shown.contains(x, y)) return panel->index();
    }
    return -1;
}

// The face tools come up over the grids: an edit in progress is kept as
// typed rather than left open beneath them, where a later Enter would store
// its old text over a part picked meanwhile.
void ClassEditor::endCellEdits() {
    for (auto& panel : panels_) panel->grid().endEdit();
}

void ClassEditor::RefreshFace(int index) { panels_[static_cast<std::size_t>(index)]->RefreshFace(); }

void ClassEditor::WriteFaceParts(int index, const std::string& part) {
    if (index < 0 || view::PartIndex(part) < 0) return;
    if (!picker_.visible()) endCellEdits();
    picker_.WriteFaceParts(student(index).Face, part);
}

void ClassEditor::ApplyFace(int index) {
    if (index < 0 || index >= state::kStudentCount) return;
    state::FaceParts& face = student(index).Face;
    face = draggedFace_;
    RefreshFace(index);
    widgets::UCProp& grid = panel(index).grid();
    const std::string section = rules::studentSection(index);
    for (const state::FaceKey& key : state::kFaceKeys) {
        grid.SetKeyData(section + std::string(key.key), 3, std::to_string(face.*key.field));
    }
    grid.iRefresh();
    estimate_.classEdited();
}

}  // namespace pelto::editor

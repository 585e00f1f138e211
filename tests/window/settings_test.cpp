// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file through the main window: first start, saved values,
// failures, files as editors and old copies write them, where an installed
// copy keeps them, and the interface languages that the settings choose.
#include "core/app/languages.h"
#include "platform/encoding.h"
#include "tests/support/otheruser.h"
#include "tests/window/fakehost.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace kelm::test {
namespace {

namespace fs = std::filesystem;
using namespace main_controls;
using namespace dezara_controls;

// Substring test used to check single key lines inside a saved settings file.
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class SettingsFile : public WindowTest {
protected:
    // pathFromBytes turns the byte name into a file name, so names holding non-UTF-8 bytes can be
    // created. The body follows a [Language] header with CRLF.
    void addLanguage(const fs::path& folder, const std::string& name, const std::string& body) {
        writeFile(folder / pathFromBytes(name), "[Language]\r\n" + body);
    }
    // Raw bytes of the settings file as it is now on disk.
    std::string saved() { return readFile(host->settingsPath()); }
};

// With no settings file present, the window shows its defaults. CDsize shows 700 rather than the
// design's 650.
TEST_F(SettingsFile, FirstStart) {
    EXPECT_EQ(text(audio), "96");
    EXPECT_EQ(text(ncd), "1");
    EXPECT_EQ(text(size), "700"); // not the design's 650
    EXPECT_EQ(view().itemIndex(Algorithm), 0);
    EXPECT_EQ(text(osx), "800");
    EXPECT_EQ(text(osy), "600");
    EXPECT_EQ(text(pg), "75");
    EXPECT_EQ(view().itemIndex(algo), 0);
    EXPECT_TRUE(view().checked(AutoCalc) && view().checked(AutoDir));
    EXPECT_EQ(text(DirLevel), "1");
    // The built-in captions are shown, and their row says so; as nobody
    // picked it, no language is saved.
    EXPECT_EQ(view().itemIndex(Languages), 0);
#ifdef _WIN32
    // On Windows the default starting folder is fixed to C:\; elsewhere it is the fake host's home
    // folder with a trailing separator.
    const std::string home = "C:\\"; // the default starting folder there
#else
    const std::string home = withSeparator(pathToBytes(host->homeDir));
#endif
    EXPECT_EQ(form().StartFolder(), home);
    EXPECT_EQ(text(Label32).rfind("Current selected:", 0), 0u);
    EXPECT_EQ(view().toolTip(Label32), displayUtf8(home));
    // Starting alone writes nothing; the file appears only at close.
    EXPECT_FALSE(fs::exists(host->settingsPath()));

    // The first save writes every key in a fixed order with CRLF endings. PlanReserve is written
    // empty and no Language key is written.
    close();
    EXPECT_EQ(saved(), "[Settings]\r\nAudioBitrate=96\r\nNumberCDs=1\r\nCDsize=700\r\n"
                       "MovieTimeAlgorithm=0\r\nOutputScreenX=800\r\nOutputScreenY=600\r\n"
                       "Percentual=75\r\nScreenSizeAlgorithm=0\r\nAutoCalc=1\r\nAutoInsert=1\r\n"
                       "AutoDVD=1\r\nAutoDir=1\r\nStartDir=" +
                           home +
                           "\r\nDirLevel=1\r\nPlanTarget=1\r\nPlanSize=700\r\nPlanParts=1\r\n"
                           "PlanContainer=0\r\nPlanReserve=\r\n");
    EXPECT_TRUE(host->dialogs.errors.empty());
}

// Text fields are saved as typed, even an invalid size. The Dezara dialog's options are not saved,
// so after the restart FormatScreen is back at index 0.
TEST_F(SettingsFile, ChoicesSurviveARestart) {
    type(audio, "128");
    type(size, "not a size");
    view().pick(Algorithm, 1);
    view().pick(algo, 1);
    type(pg, "90");
    click(AutoInsert);
    type(DirLevel, "3");
    window->forms->dezara.setOptions({2, 0, 0});
    restart();
    EXPECT_EQ(text(audio), "128");
    EXPECT_EQ(text(size), "not a size");
    EXPECT_EQ(view().itemIndex(Algorithm), 1);
    EXPECT_TRUE(view().enabled(AlgoOptions));
    EXPECT_EQ(view().itemIndex(algo), 1);
    EXPECT_EQ(text(pg), "90");
    EXPECT_FALSE(view().checked(AutoInsert));
    EXPECT_EQ(text(DirLevel), "3");
    // The Dezara options are not saved.
    EXPECT_EQ(window->dezaraView.itemIndex(FormatScreen), 0);
}

// Leading blanks and quote characters are part of the stored value and are not trimmed or unquoted
// on reading.
TEST_F(SettingsFile, ATypedTextComesBackAsTyped) {
    // Blanks at the ends and quotes are a text's own; they come back.
    type(ncd, " 2");
    type(audio, "\"128\"");
    restart();
    EXPECT_EQ(text(ncd), " 2");
    EXPECT_EQ(text(audio), "\"128\"");
}

// Indices 5 and -3 both load as -1 (no selection), keep AlgoOptions disabled, and are saved back
// as -1.
TEST_F(SettingsFile, MethodIndexOutsideTheList) {
    startWith("MovieTimeAlgorithm=5\r\nScreenSizeAlgorithm=-3\r\n");
    EXPECT_EQ(view().itemIndex(Algorithm), -1);
    EXPECT_FALSE(view().enabled(AlgoOptions));
    EXPECT_EQ(view().itemIndex(algo), -1);
    close();
    EXPECT_TRUE(contains(saved(), "MovieTimeAlgorithm=-1\r\n"));
    EXPECT_TRUE(contains(saved(), "ScreenSizeAlgorithm=-1\r\n"));
}

// Method 1 enables AlgoOptions straight from the file, just as picking it does at run time.
TEST_F(SettingsFile, MethodOneEnablesOptionsAtStart) {
    startWith("MovieTimeAlgorithm=1\r\n");
    EXPECT_TRUE(view().enabled(AlgoOptions));
}

// In these cases only "0" and "0x0" read as unchecked; "-7", "yes", "false" and an empty value all
// read as checked.
TEST_F(SettingsFile, BooleanValues) {
    struct Case {
        const char* value;
        bool checked;
    };
    for (const Case& c : {Case{"0", false}, Case{"0x0", false}, Case{"1", true}, Case{"-7", true},
                          Case{"yes", true}, Case{"false", true}, Case{"", true}}) {
        startWith(std::string("AutoDVD=") + c.value + "\r\n");
        EXPECT_EQ(view().checked(AutoDVD), c.checked) << c.value;
    }
}

// DVDSel keys follow a drive's position in the list, not its path.
TEST_F(SettingsFile, DriveCheckMarksGoByPosition) {
    host->drives.drives = {"/media/d", "/media/e"};
    startWith("DVDSel0=0\r\nDVDSel1=1\r\nDVDSel5=0\r\nAutoDVD=0\r\n");
    EXPECT_FALSE(view().itemChecked(SelDrives, 0));
    EXPECT_TRUE(view().itemChecked(SelDrives, 1));
    close();

    // The first drive is gone: the second takes position 0 and its check mark.
    host->drives.drives = {"/media/e"};
    restart();
    EXPECT_EQ(view().items(SelDrives), std::vector<std::string>{"/media/e"});
    EXPECT_FALSE(view().itemChecked(SelDrives, 0));
    close();
    // Keys for positions past the current list, such as DVDSel5, are written back unchanged.
    EXPECT_TRUE(contains(saved(), "DVDSel0=0\r\nDVDSel1=1\r\nDVDSel5=0\r\n")); // beyond: kept
}

// A key that is present but empty clears its field, while a missing key gives the default.
TEST_F(SettingsFile, EmptyTextKeyEmptiesTheField) {
    startWith("AudioBitrate=\r\n");
    EXPECT_EQ(text(audio), "");
    EXPECT_EQ(text(ncd), "1"); // missing: default
}

TEST_F(SettingsFile, UnwritableFileKeepsTheOldOneAndShowsTheError) {
#ifdef _WIN32
    GTEST_SKIP() << "a file's write bit is the read-only attribute there";
#endif
    startWith("AudioBitrate=64\r\n");
    // Removes the write bit so the save at close fails.
    fs::permissions(host->settingsPath(), fs::perms::owner_read | fs::perms::group_read);
    type(audio, "128");
    // Close finishes despite the error. Exactly one box names the file with a closing period, and
    // the old content stays byte for byte.
    close(); // shutdown goes on after the error
    EXPECT_EQ(host->dialogs.errors,
              std::vector<std::string>{"Unable to write to " +
                                       displayUtf8(pathToBytes(host->settingsPath())) + "."});
    EXPECT_EQ(host->dialogs.captions, std::vector<std::string>{"Kelm's Calc SIX.1a"});
    EXPECT_EQ(saved(), "[Settings]\r\nAudioBitrate=64\r\n");
}

// A settings file that cannot be read, at start or when closing, is never
// replaced: its values, comments and other sections stay. The window starts
// with the design values and says at closing that it did not save.
TEST_F(SettingsFile, AFileThatCannotBeReadIsNeverReplaced) {
    // Old file with a comment line and a second section, both of which must survive.
    const std::string kOld = "; my notes\r\n[Settings]\r\nAudioBitrate=64\r\n[Other]\r\nx=1\r\n";
    const std::string notSaved = "Unable to read " +
                                 displayName(pathToBytes(host->settingsPath())) +
#ifdef _WIN32
                                 ": another program holds it open"
#else
                                 ": permission denied"
#endif
                                 "; the settings were not saved.";
    // The fixture's window is closed first so that its own save happens before kOld is written.
    close();
    writeFile(host->settingsPath(), kOld);
#ifdef _WIN32
    // Another program holds it open without sharing, from before the start
    // until after the close.
    const HANDLE held = CreateFileW(host->settingsPath().c_str(), GENERIC_READ, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // While the file is held, the window starts with the default 96 instead of 64. Closing then
    // shows the not-saved error once.
    restart();
    EXPECT_EQ(text(audio), "96");
    type(audio, "128");
    close();
    CloseHandle(held);
    EXPECT_EQ(host->dialogs.errors, std::vector<std::string>{notSaved});
#else
    // Written by its owner but not readable: from the start, or only since
    // the window started.
    giveToPlayer(host->settingsPath());
    giveToPlayer(host->exeDir);
    openTheWay(host->top, host->exeDir);
    for (const bool fromTheStart : {true, false}) {
        fs::permissions(host->settingsPath(), fromTheStart
                                                  ? fs::perms::owner_write
                                                  : fs::perms::owner_read | fs::perms::owner_write);
        const std::string seen = asPlayer([&] {
            FakeWindow window(host->context());
            std::string out = "audio " + window.view.text(audio) + "\n";
            window.view.type(audio, "128");
            fs::permissions(host->settingsPath(), fs::perms::owner_write);
            // Destroying the forms is the close; errors raised during it are collected into the
            // returned text.
            window.forms.reset(); // closing
            for (const std::string& error : host->dialogs.errors) {
                out += error + "\n";
            }
            return out;
        });
        EXPECT_EQ(seen, std::string(fromTheStart ? "audio 96\n" : "audio 64\n") + notSaved + "\n");
    }
    // Gives read access back so saved() can check that the file is unchanged.
    fs::permissions(host->settingsPath(), fs::perms::owner_read, fs::perm_options::add);
#endif
    EXPECT_EQ(saved(), kOld);
}

// Unknown keys and comments keep their place right after the header, and the program's own keys
// follow them.
TEST_F(SettingsFile, OtherKeysAndLinesStay) {
    startWith("; kept\r\nDVDSel4=0\r\nExtra=x\r\n");
    close();
    EXPECT_EQ(saved().rfind("[Settings]\r\n; kept\r\nDVDSel4=0\r\nExtra=x\r\nAudioBitrate=96", 0),
              0u);
}

// --- files as people have them ---

TEST_F(SettingsFile, Windows1252FileIsNeverCorruptedAcrossRestarts) {
    // Folder and language names hold single high bytes, as Windows-1252 writes them, which are not
    // valid UTF-8.
    const std::string folder = pathToBytes(host->root) + "/Filme/Caf\xe9/";
    const std::string file = "; Einstellungen f\xfcr Kelm\r\n[Settings]\r\nStartDir=" + folder +
                             "\r\nLanguage=Fran\xe7"
                             "ais.lang\r\nAudioBitrate=128\r\n";
    close();
    writeFile(host->settingsPath(), file);
    std::string firstSave;
    // Three start-and-close rounds: each save must begin with the original bytes and equal the
    // first save, so nothing drifts from round to round.
    for (int start = 0; start < 3; ++start) {
        restart();
        EXPECT_EQ(form().StartFolder(), folder);
        close();
        EXPECT_EQ(saved().rfind(file, 0), 0u); // every byte that was there, untouched
        if (start == 0) {
            firstSave = saved();
        }
        EXPECT_EQ(saved(), firstSave);
    }
}

// A UTF-8 byte-order mark before the header is skipped when reading and kept when writing.
TEST_F(SettingsFile, ByteOrderMarkIsReadPastAndKept) {
    close();
    writeFile(host->settingsPath(), "\xEF\xBB\xBF[Settings]\r\nCDsize=650\r\n");
    restart();
    EXPECT_EQ(text(size), "650");
    close();
    EXPECT_EQ(saved().rfind("\xEF\xBB\xBF[Settings]\r\nCDsize=650\r\n", 0), 0u);
    // The first header starts at offset 3, after the 3-byte mark, so searching from 10 finds only
    // a second, duplicated [Settings] section.
    EXPECT_EQ(saved().find("[Settings]", 10), std::string::npos); // no second section
}

// --- where an installed copy keeps its files ---

TEST_F(SettingsFile, InstalledCopyKeepsItsFilesInTheUserFolders) {
    // An installed layout: the binary is in prefix/bin, and languages sit under prefix/share and
    // the user data folder. Here.lang in the current folder must not be listed.
    close();
    const fs::path prefix = host->root / "usr";
    const fs::path bin = FakeHost::made(prefix / "bin");
    addLanguage(prefix / "share/kelmcalc/lang", "Deutsch.lang", "Label2=Wie viele CDs?\r\n");
    const fs::path config = host->root / "config";
    const fs::path data = host->root / "data";
    addLanguage(data / "kelmcalc/lang", "Mein.lang", "Label2=Meins\r\n");
    addLanguage(host->currentDir, "Here.lang", ""); // not listed when installed

    AppContext context = host->context();
    // programPlaces decides from these folders whether the copy is installed; the rest of the test
    // depends on that.
    context.places =
        programPlaces(bin, host->currentDir,
                      {pathToBytes(host->homeDir), pathToBytes(config), pathToBytes(data)});
    ASSERT_TRUE(context.places.installed);
    window = std::make_unique<FakeWindow>(context);
    EXPECT_EQ(view().items(Languages),
              (std::vector<std::string>{"English", "Deutsch.lang", "Mein.lang"}));
    // Index 2 is Mein.lang, read from the data folder where it was listed.
    view().pick(Languages, 2); // read from where it was listed
    EXPECT_EQ(text(Label2), "Meins");
    type(audio, "64");
    close();
    // The settings go under the config folder, which is created at the first save, and never next
    // to the binary.
    const fs::path settings = config / "kelmcalc" / "KelmCalc6.ini";
    EXPECT_TRUE(fs::exists(settings)); // the folder made at the first save
    EXPECT_FALSE(fs::exists(bin / "KelmCalc6.ini"));
    EXPECT_TRUE(contains(readFile(settings), "AudioBitrate=64\r\n"));

    // A new window from the same context reads that file back, including the chosen language and
    // its selected row.
    window = std::make_unique<FakeWindow>(context);
    EXPECT_EQ(text(audio), "64");
    EXPECT_EQ(text(Label2), "Meins"); // the saved language, applied
    EXPECT_EQ(view().itemIndex(Languages), 2);
}

// --- languages ---

TEST_F(SettingsFile, SavedLanguageListedSelectedAndApplied) {
    // The same name exists in both folders with different Label2 texts. The list comes from the
    // current folder, but texts come from the executable's folder.
    addLanguage(host->exeDir, "Deutsch.lang", "Label2=Wie viele CDs?\r\nAutoCalc=Automatisch\r\n");
    addLanguage(host->currentDir, "Deutsch.lang", "Label2=from the current folder\r\n");
    addLanguage(host->currentDir, "Zulu.lang", "");
    addLanguage(host->currentDir, "english.LANG", "");
    startWith("Language=Deutsch.lang\r\n");
    // After the built-in English row, the order Deutsch, english, Zulu is not byte order.
    // english.LANG is listed apart from the English row.
    EXPECT_EQ(view().items(Languages),
              (std::vector<std::string>{"English", "Deutsch.lang", "english.LANG", "Zulu.lang"}));
    EXPECT_EQ(view().itemIndex(Languages), 1);
    // Texts come from the executable's folder.
    EXPECT_EQ(text(Label2), "Wie viele CDs?");
    EXPECT_EQ(text(AutoCalc), "Automatisch");
    close();
    EXPECT_TRUE(contains(saved(), "Language=Deutsch.lang\r\n"));
}

TEST_F(SettingsFile, LanguageNamedInWindows1252IsAppliedAndSavedAsItsBytes) {
    const std::string name = "Fran\xe7"
                             "ais.lang";
    // As an old Windows editor saved it: lines ended by CR alone.
    writeFile(host->exeDir / pathFromBytes(name), "[Language]\rLabel2=Combien de CD ?\r");
    addLanguage(host->currentDir, name, "");
    addLanguage(host->currentDir, "Deutsch.lang", "");
    restart();
    // The row shows the name converted to UTF-8, and it sits at index 2 after English and
    // Deutsch.lang.
    EXPECT_EQ(view().items(Languages).at(2), displayUtf8(name)); // "Français.lang"
    view().pick(Languages, 2);
    EXPECT_EQ(text(Label2), "Combien de CD ?");
    close();
#ifdef _WIN32
    // A Windows name is UTF-16: its bytes are its UTF-8.
    EXPECT_TRUE(contains(saved(), "\r\nLanguage=" + windows1252ToUtf8(name) + "\r\n"));
#else
    EXPECT_TRUE(contains(saved(), "\r\nLanguage=" + name + "\r\n"));
#endif
    restart(); // and chosen again at the next start
    EXPECT_EQ(view().itemIndex(Languages), 2);
    EXPECT_EQ(text(Label2), "Combien de CD ?");
}

// Either spelling applies the executable folder's texts, but the list row is selected for neither:
// in one case nothing is listed, in the other it is listed only in another letter case.
TEST_F(SettingsFile, SavedLanguageAppliedButNotSelected) {
    for (const std::string saved : {"Deutsch.lang", "deutsch.LANG"}) {
        SCOPED_TRACE(saved);
        window.reset();
        host = std::make_unique<FakeHost>();
        addLanguage(host->exeDir, "Deutsch.lang", "Label2=Wie viele CDs?\r\nRLabel1=Format:\r\n");
        if (saved == "deutsch.LANG") {
            addLanguage(host->currentDir, "Deutsch.lang", ""); // listed, in another case
        }
        startWith("Language=" + saved + "\r\n");
        EXPECT_EQ(text(Label2), "Wie viele CDs?");
        EXPECT_EQ(view().itemIndex(Languages), -1);

        std::string shownLabel;
        host->dialogs.answers.push_back([&shownLabel](FakeView& d) {
            shownLabel = d.text(RLabel1);
            return mrCancel;
        });
        // In this case the Dezara dialog keeps its built-in label even though the file names
        // RLabel1.
        view().pick(Algorithm, 1); // "Dezara": its options can be opened
        click(AlgoOptions);
        EXPECT_EQ(shownLabel, "Screen Format:");

        // With nothing selected, the Language value read at start is written back unchanged.
        close(); // nothing selected: the earlier choice stays in the file
        EXPECT_TRUE(contains(this->saved(), "Language=" + saved + "\r\n"));
    }
}

// Picking languages one after another: an empty value in the newer file does not overwrite the
// text left by the older one. A hidden control still gets its caption.
TEST_F(SettingsFile, PickingLanguagesKeepsTextsTheNewOneLeavesOut) {
    // With the byte-order mark some editors put first.
    writeFile(host->exeDir / "a.lang", "\xEF\xBB\xBF[Language]\r\nLabel2=A2\r\nLabel5=A5\r\n"
                                       "Label17=A17\r\nLabel13=mail me\r\nbutton2=Go\r\n");
    addLanguage(host->exeDir, "b.lang", "Label2=B2\r\nLabel5=\r\n");
    addLanguage(host->currentDir, "a.lang", "");
    addLanguage(host->currentDir, "b.lang", "");
    restart();
    view().pick(Languages, 1); // "a.lang"
    EXPECT_EQ(text(Label2), "A2");
    EXPECT_EQ(text(button2), "Go");
    EXPECT_FALSE(view().visible(Label17));
    EXPECT_EQ(text(Label17), "A17");
    view().pick(Languages, 2); // "b.lang", as the arrow key moves on
    EXPECT_EQ(text(Label2), "B2");
    EXPECT_EQ(text(Label5), "A5"); // left from "a.lang"

    // The shown address changes, the link target does not.
    EXPECT_EQ(text(Label13), "mail me");
    click(Label13);
    // Label13's caption changes, but the link it opens still starts with mailto:kelmscalc@.
    EXPECT_EQ(host->shell.opened.at(0).rfind("mailto:kelmscalc@", 0), 0u);
}

TEST_F(SettingsFile, ShippedLanguageCoversEveryControl) {
    const fs::path shipped = fs::path(KELM_SOURCE_DIR) / "window/lang/Deutsch.lang";
    // Copied to both folders: the current folder supplies the list row and the executable's folder
    // supplies the texts.
    fs::copy_file(shipped, host->exeDir / "Deutsch.lang");
    fs::copy_file(shipped, host->currentDir / "Deutsch.lang");
    const IniFile file(host->exeDir / "Deutsch.lang");
    for (const FormDesign* form : {&kMainForm, &kDezaraForm}) {
        for (const ControlDesign& control : form->controls) {
            if (control.translatable) {
                // The "\x01" default is only a marker that tells a missing key from one present
                // with an empty value.
                EXPECT_NE(file.readString(kLanguageSection, control.name, "\x01"), "\x01")
                    << control.name;
            }
        }
    }
    restart();
    view().pick(Languages, 1);
    EXPECT_EQ(text(Label2), "Wie viele CDs?");
    EXPECT_EQ(text(Label3), "zu ");
    // The shipped file's non-ASCII text reaches the control as UTF-8 bytes.
    EXPECT_EQ(text(Label18), "Bildgr\xc3\xb6\xc3\x9f"
                             "e des Films");
}

TEST_F(SettingsFile, EnglishPutsTheBuiltInCaptionsBackAndSavesNoLanguage) {
    addLanguage(host->exeDir, "de.lang",
                "Label2=Wie viele CDs?\r\nLabel32=Ordner\r\nDVDFound=Gefunden\r\n"
                "RLabel1=Bildformat:\r\n");
    addLanguage(host->currentDir, "de.lang", "");
    putDisc(host->root / "saved" / "film", "dvd2");
    startWith("Language=de.lang\r\nStartDir=" + pathToBytes(host->root / "saved") + "\r\n");
    // Activation runs the search and writes the found-DVD note, saved here so it can be compared
    // after switching back.
    view().activate(); // the found-DVD note
    const std::string note = text(DVDFound);
    view().pick(Algorithm, 1); // "Dezara": its options can be opened
    view().pick(Languages, 1);
    EXPECT_EQ(text(Label2), "Wie viele CDs?");
    EXPECT_EQ(text(Label32), "Ordner");
    EXPECT_EQ(text(DVDFound), "Gefunden");
    host->dialogs.answers.push_back([](FakeView& d) {
        EXPECT_EQ(d.text(RLabel1), "Bildformat:");
        return mrCancel;
    });
    click(AlgoOptions);

    EXPECT_EQ(view().items(Languages).front(), "English");
    view().pick(Languages, 0);
    // Picking English restores design captions, but texts the program itself wrote, such as
    // Label32 and DVDFound, come back as written rather than the design's.
    EXPECT_EQ(text(Label2), "How many CD?");
    // What the program wrote there comes back, not the design's caption.
    EXPECT_EQ(text(Label32).rfind("Current selected:", 0), 0u);
    EXPECT_EQ(text(DVDFound), note);
    host->dialogs.answers.push_back([](FakeView& d) {
        EXPECT_EQ(d.text(RLabel1), "Screen Format:");
        return mrCancel;
    });
    click(AlgoOptions);
    close();
    // English saves an empty Language value, and the restart then selects row 0 and saves the same
    // again.
    EXPECT_TRUE(contains(saved(), "Language=\r\n"));
    restart(); // nothing applied: the built-in row is the one selected
    EXPECT_EQ(text(Label2), "How many CD?");
    EXPECT_EQ(view().itemIndex(Languages), 0);
    close();
    EXPECT_TRUE(contains(saved(), "Language=\r\n"));
}

// A relative path leading out of the folder and an absolute path both leave the built-in caption
// in place.
TEST_F(SettingsFile, LanguageNameCannotLeaveTheExecutableFolder) {
    const fs::path outside = host->root / "outside";
    writeFile(outside / "evil.lang", "[Language]\r\nLabel2=outside\r\n");
    startWith("Language=../outside/evil.lang\r\n");
    EXPECT_EQ(text(Label2), "How many CD?");
    startWith("Language=" + pathToBytes(outside / "evil.lang") + "\r\n");
    EXPECT_EQ(text(Label2), "How many CD?");
}

// Two dots inside a plain file name do not prevent loading or selecting it.
TEST_F(SettingsFile, NamesWithTwoDotsAreFine) {
    addLanguage(host->exeDir, "a..b.lang", "Label2=dots\r\n");
    addLanguage(host->currentDir, "a..b.lang", "");
    startWith("Language=a..b.lang\r\n");
    EXPECT_EQ(text(Label2), "dots");
    EXPECT_EQ(view().itemIndex(Languages), 1);
}

} // namespace
} // namespace kelm::test

/*
 * Draws the settings window directly with Xlib, runs it until the user answers, and returns the
 * answer. A display connection is opened for that one run, and the window, its graphics context
 * and its font live on it. Events are taken one at a time; the click and key handlers return an
 * empty optional to keep the loop going or a bool to end it. A step passes through the choices
 * into the root's render system and is read back from there before the repaint. Painting takes its
 * places from the dialog layout, and clicks are resolved by the same layout code.
 */
#include "Settings/SettingsDialog.h"

#include "Desktop/DesktopIdentity.h"
#include "Settings/DialogLayout.h"
#include "Settings/SettingsChoices.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <memory>
#include <optional>
#include <string>

namespace
{
const char* const TITLE = "Rendering Settings";

// Pixel values of the screen's default colormap, in the order in which the constructor's braces
// fill them.
struct Palette
{
    unsigned long background, text, box, border, muted, selected;
};

// The title, the program's names, that it is a dialog, the fixed size, the close protocol and the keyboard
// focus that the window takes: all before it is mapped, when a window manager reads them.
void tellTheWindowManager(Display* display, Window window, Atom deleteWindow)
{
    XStoreName(display, window, TITLE);
    nameForDesktop(display, window);
    Atom dialogType = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    // Format 32 makes Xlib read the data as an array of longs, which an Atom fits; the final 1 is
    // the number of atoms, not of bytes.
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&dialogType), 1);
    XSizeHints* size = XAllocSizeHints();
    size->flags = PPosition | PMinSize | PMaxSize;
    // Equal minimum and maximum sizes are how a window manager is told that a window cannot be
    // resized.
    size->min_width = size->max_width = dialog::WIDTH;
    size->min_height = size->max_height = dialog::HEIGHT;
    XSetWMNormalHints(display, window, size);
    XFree(size);
    XSetWMProtocols(display, window, &deleteWindow, 1);
    XWMHints* hints = XAllocWMHints();
    hints->flags = InputHint;
    hints->input = True;
    XSetWMHints(display, window, hints);
    XFree(hints);
}

// One open dialog window: its connection, window, drawing state and the choices it shows.
class DialogWindow
{
public:
    DialogWindow(Display* display, Ogre::Root& root);
    ~DialogWindow();

    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;

    // Runs until the user accepts (true), cancels or closes the window (false).
    bool run();

private:
    unsigned long colour(const char* name) const;
    void draw() const;
    void drawText(const dialog::Rect& area, const std::string& text, unsigned long colour,
                  bool centred) const;
    void drawBox(const dialog::Rect& area, unsigned long fill) const;
    void drawButton(const dialog::Rect& area, const char* label) const;
    // nullopt while the dialog stays open; then whether it was accepted.
    std::optional<bool> onKey(XKeyEvent& key);
    std::optional<bool> onClick(int x, int y);
    // Options depend on each other (full screen brings its display frequencies): a step goes to the
    // render system at once, and the rows show what it then offers.
    void step(std::size_t row, int direction);

    // Borrowed: display() owns the connection and closes it after this object is gone.
    Display* mDisplay;
    Ogre::Root& mRoot;
    SettingsChoices mChoices;
    Window mWindow;
    GC mGc;
    XFontStruct* mFont;
    // Whether mFont was loaded by name or only describes the font of the GC; the destructor frees
    // the two in different ways.
    bool mOwnFont;
    Atom mDeleteWindow;
    Palette mPalette;
    // The row that the keys act on, counted as in SettingsChoices::rows(), so 0 is the render
    // system.
    std::size_t mSelected = 0;
};

DialogWindow::DialogWindow(Display* display, Ogre::Root& root)
    : mDisplay(display), mRoot(root), mChoices(SettingsChoices::of(root)),
      mDeleteWindow(XInternAtom(display, "WM_DELETE_WINDOW", False))
{
    const int screen = DefaultScreen(display);
    // colour() works on mDisplay, which the initialiser list has set by now. The window needs the
    // palette for its background, so this comes before its creation.
    mPalette = {colour("gray85"), colour("black"),  colour("white"),
                colour("gray45"), colour("gray55"), colour("lightsteelblue")};
    // Centred on the screen, where the manager (if any) does not place it elsewhere.
    const int x = (DisplayWidth(display, screen) - dialog::WIDTH) / 2;
    const int y = (DisplayHeight(display, screen) - dialog::HEIGHT) / 2;
    mWindow = XCreateSimpleWindow(display, RootWindow(display, screen), x, y, dialog::WIDTH, dialog::HEIGHT,
                                  0, mPalette.border, mPalette.background);
    tellTheWindowManager(display, mWindow, mDeleteWindow);
    // Selected before the window is mapped, so that its first Expose is not missed: that event
    // brings the first drawing. The close request needs no mask, as a ClientMessage is delivered
    // without one.
    XSelectInput(display, mWindow, ExposureMask | ButtonPressMask | KeyPressMask | StructureNotifyMask);
    mGc = XCreateGC(display, mWindow, 0, nullptr);
    // "fixed", which X servers have as a rule; the default font of the GC where one has not.
    mFont = XLoadQueryFont(display, "fixed");
    mOwnFont = mFont != nullptr;
    if (mOwnFont)
        XSetFont(display, mGc, mFont->fid);
    else
        mFont = XQueryFont(display, XGContextFromGC(mGc));
    XMapRaised(display, mWindow);
    const std::vector<SettingsChoices::Row> rows = mChoices.rows();
    // Starts on the first row that can be stepped. With a single render system row 0 is fixed, so
    // the selection moves on to the first changeable option; where nothing is changeable it ends
    // on the last row.
    while (mSelected + 1 < rows.size() && !rows[mSelected].changeable)
        ++mSelected;
}

DialogWindow::~DialogWindow()
{
    if (mOwnFont)
        XFreeFont(mDisplay, mFont);
    else
        XFreeFontInfo(nullptr, mFont, 1);
    // The GC and the window go while the connection is still open, since both calls need it.
    XFreeGC(mDisplay, mGc);
    XDestroyWindow(mDisplay, mWindow);
    XFlush(mDisplay);
}

unsigned long DialogWindow::colour(const char* name) const
{
    XColor exact, shown;
    const Colormap map = DefaultColormap(mDisplay, DefaultScreen(mDisplay));
    // `shown` is the nearest colour that the screen can give and `exact` the one the name stands
    // for; the pixel to draw with comes from `shown`. A name that cannot be allocated becomes
    // black.
    if (XAllocNamedColor(mDisplay, map, name, &shown, &exact))
        return shown.pixel;
    return BlackPixel(mDisplay, DefaultScreen(mDisplay));
}

bool DialogWindow::run()
{
    for (;;)
    {
        XEvent event;
        XNextEvent(mDisplay, &event);
        std::optional<bool> answer;
        // An uncovered window may bring a series of Expose events, whose count says how many
        // follow. Waiting for 0 draws the whole window once for the series.
        if (event.type == Expose && event.xexpose.count == 0)
            draw();
        else if (event.type == ButtonPress && event.xbutton.button == Button1)
            answer = onClick(event.xbutton.x, event.xbutton.y);
        else if (event.type == KeyPress)
            answer = onKey(event.xkey);
        else if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == mDeleteWindow)
            answer = false;
        if (answer)
            return *answer;
    }
}

std::optional<bool> DialogWindow::onClick(int x, int y)
{
    const dialog::Hit hit = dialog::hitAt(x, y, mChoices.rows().size());
    switch (hit.part)
    {
    case dialog::Hit::Part::Accept:
        return true;
    case dialog::Hit::Part::Cancel:
        return false;
    case dialog::Hit::Part::Previous:
    case dialog::Hit::Part::Next:
        // A click on an arrow also moves the selection, so that the keys carry on from the row
        // last clicked.
        mSelected = hit.row;
        step(hit.row, hit.part == dialog::Hit::Part::Next ? 1 : -1);
        draw();
        break;
    case dialog::Hit::Part::Nothing:
        break;
    }
    return std::nullopt;
}

std::optional<bool> DialogWindow::onKey(XKeyEvent& key)
{
    const std::size_t rows = mChoices.rows().size();
    // Index 0 is the key's unshifted symbol, so Shift or Caps Lock makes no difference here.
    switch (XLookupKeysym(&key, 0))
    {
    case XK_Return:
    case XK_KP_Enter:
        return true;
    case XK_Escape:
        return false;
    case XK_Up:
        // Adding `rows` before taking 1 keeps the unsigned value from wrapping below zero: of five
        // rows, up from row 0 gives (0 + 5 - 1) % 5 = 4.
        mSelected = (mSelected + rows - 1) % rows;
        break;
    case XK_Down:
        mSelected = (mSelected + 1) % rows;
        break;
    case XK_Left:
        step(mSelected, -1);
        break;
    case XK_Right:
        step(mSelected, 1);
        break;
    default:
        // Other keys change nothing, so they leave without a repaint.
        return std::nullopt;
    }
    draw();
    return std::nullopt;
}

void DialogWindow::step(std::size_t row, int direction)
{
    mChoices.step(row, direction);
    mChoices.applyTo(mRoot);
    // Replaces the whole copy, so the option rows may differ in number and values from those
    // before the step. mSelected keeps its number, and step() ignores a row that is past the end.
    mChoices = SettingsChoices::of(mRoot);
}

void DialogWindow::draw() const
{
    XClearWindow(mDisplay, mWindow);
    drawText({dialog::labelOf(0).x, 12, dialog::WIDTH - 40, dialog::ROW_HEIGHT}, TITLE, mPalette.text, false);
    const std::vector<SettingsChoices::Row> rows = mChoices.rows();
    // Rows beyond MAX_ROWS are not drawn.
    for (std::size_t i = 0; i < rows.size() && i < dialog::MAX_ROWS; ++i)
    {
        const SettingsChoices::Row& row = rows[i];
        const unsigned long ink = row.changeable ? mPalette.text : mPalette.muted;
        drawText(dialog::labelOf(i), row.label, ink, false);
        drawBox(dialog::valueOf(i), i == mSelected ? mPalette.selected : mPalette.box);
        drawText(dialog::valueTextOf(i), row.value, ink, true);
        // A row with no other value has no arrows, and SettingsChoices::step() ignores it as well.
        if (row.changeable)
        {
            drawText(dialog::previousOf(i), "<", ink, true);
            drawText(dialog::nextOf(i), ">", ink, true);
        }
    }
    drawButton(dialog::CANCEL, "Cancel");
    drawButton(dialog::ACCEPT, "Accept");
    XFlush(mDisplay);
}

// A text too long for its area (a value written into ogre.cfg by hand, say) is cut to fit it.
void DialogWindow::drawText(const dialog::Rect& area, const std::string& text, unsigned long ink,
                            bool centred) const
{
    const auto widthOf = [&](const std::string& t)
    { return XTextWidth(mFont, t.c_str(), static_cast<int>(t.size())); };
    // The margin is taken off both sides: a button 60 wide leaves 60 - 2 * 4 = 52 pixels for its
    // label.
    const std::string shown = dialog::fitted(text, area.width - 2 * dialog::TEXT_MARGIN, widthOf);
    const int width = widthOf(shown);
    const int x = centred ? area.x + (area.width - width) / 2 : area.x + dialog::TEXT_MARGIN;
    // XDrawString takes the baseline, not the top of the text. In an area 24 high, a font with
    // ascent 11 and descent 2 gets its baseline (24 + 11 - 2) / 2 = 16 below the top, which leaves
    // 5 pixels above the text and 6 below.
    const int y = area.y + (area.height + mFont->ascent - mFont->descent) / 2;
    XSetForeground(mDisplay, mGc, ink);
    XDrawString(mDisplay, mWindow, mGc, x, y, shown.c_str(), static_cast<int>(shown.size()));
}

void DialogWindow::drawBox(const dialog::Rect& area, unsigned long fill) const
{
    XSetForeground(mDisplay, mGc, fill);
    XFillRectangle(mDisplay, mWindow, mGc, area.x, area.y, static_cast<unsigned>(area.width),
                   static_cast<unsigned>(area.height));
    XSetForeground(mDisplay, mGc, mPalette.border);
    // The outline comes after the fill, which would cover it. XDrawRectangle reaches one pixel
    // further than the width and height it is given, so 59 outlines a box 60 wide.
    XDrawRectangle(mDisplay, mWindow, mGc, area.x, area.y, static_cast<unsigned>(area.width - 1),
                   static_cast<unsigned>(area.height - 1));
}

void DialogWindow::drawButton(const dialog::Rect& area, const char* label) const
{
    drawBox(area, mPalette.box);
    drawText(area, label, mPalette.text, true);
}

// Lets a unique_ptr close the connection, also when an exception leaves display().
struct DisplayCloser
{
    void operator()(Display* display) const { XCloseDisplay(display); }
};
} // namespace

SettingsDialog::SettingsDialog(Ogre::Root& root) : mRoot(root) {}

bool SettingsDialog::display()
{
    const std::unique_ptr<Display, DisplayCloser> connection(XOpenDisplay(nullptr));
    if (!connection)
        OGRE_EXCEPT(Ogre::Exception::ERR_RENDERINGAPI_ERROR,
                    std::string("Cannot open X display ") + XDisplayName(nullptr) +
                        " for the settings dialog",
                    "SettingsDialog::display");
    // The DialogWindow is a temporary that is destroyed at the end of this statement, before
    // `connection` closes the display it uses.
    return DialogWindow(connection.get(), mRoot).run();
}

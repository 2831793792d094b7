#pragma once
// The immediate-mode GUI of the legacy layer. Components derived from GuiBehaviour draw in
// OnGUI() with calls such as Gui::Label and Gui::Button, in screen pixels with the origin at the
// top-left corner. Every frame, after the canvases, the layer runs in two passes:
//   input   front to back (lowest depth first): the first button that holds a finished tap
//           (pressed and released inside it) takes it and returns true; nothing is drawn. A
//           tap goes only to the behaviour whose button was under the press when it went down,
//           so a popup that the tap itself opened does not take it;
//   repaint back to front (highest depth first): everything is drawn into the frame's list.
// So OnGUI runs twice a frame and must draw the same things in both passes. Groups and scroll
// areas shift and clip what is inside them. Headless, the drawing is recorded in the frame's list
// like any other.
#include <string>

#include "engine/Object.h"
#include "engine/Render.h"

namespace engine {

class Texture2D;

struct GUIStyle {
    float fontSize = 16;
    TextAlign alignment = TextAlign::UpperLeft;
    Color textColor = Color::White();
    Color background = Color::Clear();  // drawn behind the content when not transparent
    std::string backgroundTexture;      // a texture by name instead of the plain background
    bool wordWrap = false;
    // The face by resource name ("" is the renderer's own). The renderer draws every text with its
    // one font, so the name says which face is meant for when real fonts arrive.
    std::string font;
    // Text that does not fit its rectangle is cut off at the rectangle's edges.
    bool clipping = false;
    // Draws only what the style itself holds: no skin behind a button or a box, so a button in
    // this style with no text is an invisible tap area.
    bool plain = false;

    // Size of the text on one line at this style's font size.
    Vector2 CalcSize(const std::string& text) const;
    // The style that draws nothing of its own.
    static GUIStyle none();
};

class GuiBehaviour : public Component {
public:
    // Every behaviour is on the layer's list from construction to destruction, so the layer never
    // looks through other components to find them.
    GuiBehaviour();
    ~GuiBehaviour() override;

    // Lower depths draw on top and take taps first; a behaviour may change it inside OnGUI.
    int guiDepth = 0;
    virtual void OnGUI() = 0;

    void OnEnable() override;

protected:
    bool WantsUpdate() const override { return false; }
};

class Gui {
public:
    static constexpr int kLayerOrder = 2000;

    // Tint of everything drawn (multiplied with the style colours) and the depth of the
    // behaviour now drawing (written back to its guiDepth).
    static Color color;
    static int depth;
    // False: everything draws greyed (at half its opacity) and buttons take no taps.
    static bool enabled;

    static void Label(Rect r, const std::string& text, const GUIStyle& style = {});
    static void Box(Rect r, const std::string& text, const GUIStyle& style = {});
    static bool Button(Rect r, const std::string& text, const GUIStyle& style = {});
    // A one-line text field: returns the text as edited. A press inside it focuses it, which opens
    // the device's on-screen keyboard with the text (TouchScreenKeyboard: on the desktop the
    // window's typing goes into it); while focused the keyboard's text is the field's, cut to
    // maxLength characters (0: no limit), so a character past the limit is refused. Return, a
    // press elsewhere or the keyboard hidden ends the edit. Fields are told apart by their
    // behaviour and their order in its pass.
    static std::string TextField(Rect r, const std::string& text, int maxLength, const GUIStyle& style = {});
    // Whether a text field has the keyboard now.
    static bool TextFieldFocused();
    static void DrawTexture(Rect r, const std::string& texture);
    // A texture made in code rather than named by a resource path: a one-pixel texture (the
    // legacy screens' shades) stretched over the rectangle. The renderer draws pictures by path
    // only, so a bigger texture draws nothing here; name it by its path instead.
    static void DrawTexture(Rect r, const Texture2D& texture);
    static void BeginGroup(Rect r);
    static void EndGroup();
    // A clipped scroll area over `position`: until EndScrollView, drawing and buttons are in the
    // coordinates of the content rectangle `viewRect`, shifted by the scroll position and clipped
    // to the area; nothing outside the area takes a tap. Returns the scroll position kept within
    // the content (0 up to the content's size less the area's on each axis; not a number counts
    // as 0). The area draws no scroll bars: the lists that use it draw their own thumb.
    static Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect);
    static void EndScrollView();

    static bool IsRepaint();
    // The pointer in GUI space (top-left origin, within the current group).
    static Vector2 MousePosition();
    // Whether a button drawn in the last frame is at the point (input coordinates, bottom-left
    // origin): the canvases leave such a press to it, so a tap on a debug or legacy button never
    // also reaches the game drawn under it.
    static bool ButtonAt(Vector2 input);

    // Starts the layer (GuiBehaviour does it when enabled).
    static void EnsureRunning();
    // Both passes for every enabled behaviour, drawing into list (the layer calls it).
    static void RunFrame(DrawList& list);
};

} // namespace engine

# The class editor's screen: the student panels, the face picker and the
# random-face panel. Included from src/ once the user-interface library
# exists, so the paths are from src/.
target_sources(pelto_ui PRIVATE
    editor/ClassEditor.cpp
    editor/ClassEditorEvents.cpp
    editor/FaceCandidatePanel.cpp
    editor/FacePicker.cpp
    editor/RandomFacePanel.cpp
    editor/StudentPanel.cpp
)

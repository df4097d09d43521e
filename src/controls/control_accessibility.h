#pragma once
// What assistive tools learn of the owner-drawn controls: a choice button among others (an
// arrangement, a typeface, a colour) is a radio button that says whether it is chosen, a toggle a
// check box, a label reads its text, a picture is a graphic under the name it is given. Installed
// once, by the first such control made.
void InstallControlAccessibility();

class QPushButton;
// Makes a button one choice of a group: checkable, its checked state the chosen one, told as a
// radio button. Space chooses it; Enter goes on to the window's default action instead.
void MarkAsChoice(QPushButton& button);

#pragma once
// Main menu choice 1: APPLLST.TXT in a framed, scrolling window.
namespace applist {

// Returns to the main menu on Escape; ends the program when the list cannot
// be read or held.
void ShowApplicationsList();

}  // namespace applist

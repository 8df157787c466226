#pragma once

// Registers the icons of the patient search, supplements and notes screens
// (common/resources/patients_search.qrc). The program's static library drops a resource
// file that no code refers to, so every form that shows these icons calls this before it
// builds its widgets. Safe to call any number of times.
void ensurePatientsSearchResources();

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MainWindow</name>
    <message><source>English</source><translation>Français</translation></message>
    <message><source>Ready</source><translation>Prêt</translation></message>
</context>
</TS>

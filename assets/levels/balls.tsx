<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" name="balls" tilewidth="48" tileheight="48" tilecount="27" columns="9">
 <image source="balls.png" width="432" height="144"/>
 <tile id="0" type="colour 1"/>
 <tile id="1" type="colour 2"/>
 <tile id="2" type="colour 3"/>
 <tile id="3" type="colour 4"/>
 <tile id="4" type="colour 5"/>
 <tile id="5" type="iced colour 1"/>
 <tile id="6" type="iced colour 2"/>
 <tile id="7" type="iced colour 3"/>
 <tile id="8" type="iced colour 4"/>
 <tile id="9" type="iced colour 5"/>
 <tile id="10" type="glass"/>
 <tile id="11" type="dragon nail"/>
 <tile id="12" type="dragon head"/>
 <tile id="13" type="dragon heart"/>
 <tile id="14" type="dragon tail"/>
 <tile id="15" type="dragon wing"/>
 <tile id="16" type="tornado"/>
 <tile id="17" type="row"/>
 <tile id="18" type="rainbow"/>
 <tile id="19" type="bomb"/>
 <tile id="20" type="black"/>
 <tile id="21" type="rock"/>
 <tile id="22" type="blocker"/>
 <tile id="23" type="blocker"/>
 <tile id="24" type="hatchling"/>
 <tile id="25" type="immortal"/>
 <tile id="26" type="paint"/>
</tileset>
